#pragma once

#include "engine/services/service.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/module.h"
#include "framework/scenes/transition_test.h"
#include "support/fake_ads.h"

namespace test {

/// A phone whose ad network the test drives. The network starts 5 seconds after boot, as on a device.
class AdsTest : public TransitionTest {
 protected:
  AdsTest() { platform = engine::Platform::Android; }

  void Configure(engine::AppOptions& options, engine::Registry& registry) override {
    TransitionTest::Configure(options, registry);
    QEL::RegisterAds(registry);
  }

  void SetUp() override {
    WriteScenes({"IceCreamScene"});
    TransitionTest::SetUp();
    network = &engine::ReplaceService<engine::AdNetwork, FakeAdNetwork>();
  }

  /// Lets the network start.
  FakeAdManager& Started() {
    Play(5.1f);
    EXPECT_EQ(network->started.size(), 1);
    return *network->manager;
  }

  FakeAdNetwork* network = nullptr;
};

}  // namespace test
