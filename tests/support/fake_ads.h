#pragma once

#include <set>
#include <vector>

#include "engine/services/ad_network.h"

// An ad network that a test drives: it has what the test says is ready, and an ad stays up until the test ends it.

namespace test {

struct FakeBannerView final : engine::BannerView {
  bool active = false;
  bool ready = true;

  bool IsReady() const override { return ready; }
  engine::Rect PixelRect() const override { return {{0, 0}, {320, 50}}; }
  void SetActive(bool on) override { active = on; }
};

struct FakeAdManager final : engine::AdManager {
  std::set<engine::AdType> ready;
  std::vector<engine::AdType> shown;
  /// Fails each show before the call returns, as a careless network might.
  bool failAtOnce = false;
  FakeBannerView banner;
  engine::HouseAd houseAd;

  bool IsReady(engine::AdType type) const override { return ready.contains(type); }
  void Show(engine::AdType type) override {
    shown.push_back(type);
    if (failAtOnce) Events(type).failedToShow.Raise("failed at once");
  }
  engine::BannerView& Banner(engine::AdSize /*size*/) override { return banner; }
  void SetHouseAd(const engine::HouseAd& ad) override { houseAd = ad; }

  /// Ends the ad on screen: watched to its end or not.
  void Close(engine::AdType type, bool completed = false) {
    if (completed) Events(type).completed.Raise();
    Events(type).closed.Raise();
  }
  void Impression(engine::AdType type, std::string network, std::string creative = {}, int depth = 1) {
    Events(type).opening.Raise(
        {.type = type, .network = std::move(network), .creativeId = std::move(creative), .impressionDepth = depth});
  }
};

struct FakeAdNetwork final : engine::AdNetwork {
  std::shared_ptr<FakeAdManager> manager = std::make_shared<FakeAdManager>();
  std::vector<engine::AdManagerOptions> started;
  /// What `settings.muteSounds` was when the manager was started.
  bool mutedAtStart = false;
  int intervalRestarts = 0;

  engine::AdPreset Preset() const override { return {.allowedTypes = 7}; }
  std::shared_ptr<engine::AdManager> Start(const engine::AdManagerOptions& options, engine::Action done) override {
    started.push_back(options);
    mutedAtStart = settings.muteSounds;
    for (const engine::AdType type : {engine::AdType::Banner, engine::AdType::Interstitial, engine::AdType::Rewarded}) {
      manager->SetEnabled(type, (options.enabledTypes >> static_cast<int>(type) & 1) != 0);
    }
    engine::CallOnMainThread(std::move(done));
    return manager;
  }
  void RestartInterstitialInterval() override { ++intervalRestarts; }
};

}  // namespace test
