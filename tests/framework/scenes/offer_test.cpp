/*
 * Registers offers with the scene loader and checks when a transition is led to an offer's scene
 * before its own target. The loader asks an offer through the overridden methods, which read plain
 * fields, so a test can still change the priority, scene or reply after registering it. Calling
 * OnComplete on the offer lets the held transition go on.
 */
#include "engine/device/device.h"
#include "framework/analytics/ads_interop.h"
#include "framework/scenes/scene_offer_base.h"
#include "framework/scenes/transition_test.h"
#include "support/fake_services.h"

namespace QEL {
namespace {

using namespace engine;

struct Offer final : SceneOfferBase {
  int priority = 50;
  std::string scene = "RateMeScene";
  SceneNames scenes = {"MainMenu"};
  std::function<OfferReply()> show = [] { return OfferReply::ShownNoAds; };

  int Priority() const override { return priority; }
  std::string OfferScene() const override { return scene; }
  const SceneNames& ScenesList() const override { return scenes; }
  OfferReply OnShow(const std::string&) override { return show(); }
};

class OfferTest : public test::TransitionTest {
 protected:
  // The local pointer ends with this method, so the reference is good only as long as the loader
  // keeps the offer.
  static Offer& AddOffer(int priority = 50) {
    const auto offer = std::make_shared<Offer>();
    offer->priority = priority;
    SceneLoaderBase::AddOffer(offer);
    return *offer;
  }
};

TEST_F(OfferTest, RedirectsResumesAndThenRests) {
  Offer& offer = AddOffer();
  EXPECT_EQ(Visit("MainMenu"), "MainMenu") << "a reload is left alone";
  EXPECT_EQ(Visit("Map"), "RateMeScene");
  offer.OnComplete();
  Settle();
  EXPECT_EQ(Stage::ActiveScene(), "Map");
  // The offer's scene is not remembered as the previous one, though it was open in between.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");

  Visit("MainMenu");
  EXPECT_EQ(Visit("Map"), "Map");
  Visit("MainMenu");
  Play(SceneOfferBase::default_interval);
  EXPECT_EQ(Visit("Map"), "RateMeScene");
}

TEST_F(OfferTest, NoneIsShownOffline) {
  ReplaceService<Machine, test::FakeMachine>().reachability = Reachability::NotReachable;
  AddOffer();
  EXPECT_EQ(Visit("Map"), "Map");
}

TEST_F(OfferTest, AreAskedByPriorityPastAFailureUntilOneShowsAnAd) {
  std::string asked;
  const auto answer = [&](char name, OfferReply reply) {
    return [&asked, name, reply] {
      asked += name;
      return reply;
    };
  };
  // The highest priority is asked first: 90 adds 'a' and skips, 60 throws and is passed over, 10
  // adds 'b' and shows an ad. The one at -300 is then not asked, which leaves "ab".
  AddOffer(-300).show = answer('c', OfferReply::ShownNoAds);
  AddOffer(90).show = answer('a', OfferReply::Skipped);
  AddOffer(10).show = [&] {
    AdsInterop::SetFullscreenAdVisible(true);
    return answer('b', OfferReply::ShowWithAds)();
  };
  AddOffer(60).show = []() -> OfferReply { throw std::runtime_error("broken"); };

  SceneLoader::SwitchToScene(Scenes::Map);
  EXPECT_FALSE(Settle());
  EXPECT_EQ(asked, "ab");
  EXPECT_TRUE(TookError("offer runtime_error - broken"));
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_TRUE(Settle());
}

TEST_F(OfferTest, TheScreenSleepsOnlyOutsideTheListedScenes) {
  Visit("WaterSlide");
  EXPECT_EQ(Device::SleepTimeout(), 60);
  Visit("Map");
  EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);
}

TEST_F(OfferTest, ASimulatedTransitionShowsTheOfferBesideItsScene) {
  Offer& offer = AddOffer();
  // A simulated transition is matched by the name it is given, "Kiosk" here, although the active
  // scene is "MainMenu".
  offer.scenes = {"Kiosk"};
  bool changed = false;
  SceneLoaderBase::SimulateTransition("Kiosk", {kForever, [&] { changed = true; }});
  Play(2);
  EXPECT_EQ(Stage::ActiveScene(), "RateMeScene");
  EXPECT_EQ(ServiceFade::Alpha(), 0);
  // The screen is clear, yet the change has not been made: it waits for OnComplete.
  EXPECT_FALSE(changed);

  offer.OnComplete();
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(changed);
  EXPECT_EQ(Stage::ActiveScene(), "MainMenu");
  EXPECT_FALSE(Stage::IsOpen("RateMeScene"));
}

TEST_F(OfferTest, ASimulatedTransitionSkipsAnOfferSceneThatCannotBeLoaded) {
  AddOffer().scene = "Missing";
  SceneLoaderBase::SimulateTransition("MainMenu", Action());
  EXPECT_TRUE(Settle());
  EXPECT_EQ(Stage::ActiveScene(), "MainMenu");
  EXPECT_TRUE(TookError("Missing"));
}

}  // namespace
}  // namespace QEL
