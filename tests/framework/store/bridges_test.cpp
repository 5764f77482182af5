/*
 * Checks the review and update calls to native plug-ins against a fake bridge that records them.
 * SetUp plays the boot and then puts in the fakes. A test makes a plug-in present by adding its
 * class name to the bridge, takes the listener out of the last recorded call and answers through
 * it as the plug-in would.
 */
#include "engine/device/device.h"
#include "framework/core/core_test.h"
#include "framework/store/in_app_review.h"
#include "framework/store/in_app_update.h"
#include "support/fake_services.h"

namespace QEL {
namespace {

using namespace engine;

class BridgesTest : public test::CoreTest {
 protected:
  void SetUp() override {
    platform = device;
    WriteScenes({"First"});
    WriteContent("ProjectSettings.yaml", "first_scene_name: First\n");
    CoreTest::SetUp();
    GetApp().Start("InitScene");
    Play(1);
    links = &ReplaceService<LinkOpener, test::FakeLinkOpener>();
    bridge = &ReplaceService<NativeBridge, test::FakeNativeBridge>();
  }

  /// The listener that the plug-in was handed in its last call.
  NativeListener& Listener() { return std::get<NativeListener>(bridge->calls.back().arguments.at(0)); }

  // Read in SetUp, so a derived fixture has to set it in its constructor, which runs earlier.
  Platform device = Platform::Android;
  test::FakeLinkOpener* links = nullptr;
  test::FakeNativeBridge* bridge = nullptr;
};

TEST_F(BridgesTest, AReviewWithoutThePlugInOrAFailedOneOpensTheStorePageAndCallsBack) {
  int calledBack = 0;
  InAppReview::Launch({kForever, [&] { ++calledBack; }});
  // Even with no plug-in to wait for, the callback comes while frames are played and not from
  // inside Launch.
  EXPECT_EQ(calledBack, 0);
  Play(0.1f);
  EXPECT_EQ(calledBack, 1);
  ASSERT_EQ(links->opened.size(), 1);
  EXPECT_TRUE(links->opened[0].starts_with("market://details?id=" + Device::AppIdentifier()));

  bridge->classes.insert(InAppReview::kBridgeClass);
  // Each launch is answered twice and counts once: with the one above that makes 3 callbacks. The
  // page opens for the launch above and for "onFailed", 2 in all.
  for (const char* answer : {"onFailed", "onComplete"}) {
    InAppReview::Launch({kForever, [&] { ++calledBack; }});
    Listener().methods.at(answer)(0);
    Listener().methods.at(answer)(0);  // a plug-in that answers twice is heard once
    Play(0.1f);
  }
  EXPECT_EQ(calledBack, 3);
  EXPECT_EQ(links->opened.size(), 2) << "only the failure opens the page";
}

class BridgesOnAnUnlistedIphoneTest : public BridgesTest {
 protected:
  BridgesOnAnUnlistedIphoneTest() { device = Platform::Ios; }
};

TEST_F(BridgesOnAnUnlistedIphoneTest, AReviewWithNoStorePageToFallBackOnOpensNothingAndCallsBack) {
  int calledBack = 0;
  InAppReview::Launch({kForever, [&] { ++calledBack; }});
  Play(0.1f);
  EXPECT_EQ(calledBack, 1);
  EXPECT_TRUE(links->opened.empty());
}

TEST_F(BridgesTest, TheUpdateCheckEndsAtOnceWithoutThePlugInAndShowsItsDownload) {
  InAppUpdate::InAppUpdateLoadable missing;
  auto routine = missing.GetEnumerator();
  StartRoutine(kForever, std::move(routine));
  Step();
  EXPECT_TRUE(missing.IsDone());

  bridge->classes.insert(InAppUpdate::kBridgeClass);
  const auto check = std::make_shared<InAppUpdate::InAppUpdateLoadable>();
  StartRoutine(kForever, check->GetEnumerator());
  Step();
  NativeListener& listener = Listener();
  // Loaded bytes arrive before the total, so there is nothing to divide by yet. Once the total of
  // 200 is known, the same 50 gives 50 / 200 = 0.25.
  listener.methods.at("onLoadProgressAppUpdated")(50);
  EXPECT_EQ(check->Progress(), 0) << "nothing is known before the size";
  EXPECT_EQ(check->GetProgressBytesString(), "...");
  listener.methods.at("onBeginLoadAppUpdate")(200);
  listener.methods.at("onLoadProgressAppUpdated")(50);
  EXPECT_EQ(check->Progress(), 0.25f);
  Step(3);
  EXPECT_FALSE(check->IsDone());
  // Skipping the update ends the wait as well, though only a quarter was loaded.
  listener.methods.at("onSkippedAppUpdate")(0);
  EXPECT_TRUE(check->IsDone());
}

}  // namespace
}  // namespace QEL
