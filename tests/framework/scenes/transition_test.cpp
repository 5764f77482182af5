/*
 * Plays scene transitions and checks the active scene, the fade's alpha, the reported progress and
 * the logged errors along the way. The fixture starts in "MainMenu"; Visit asks for a scene and
 * waits for the end, Settle only waits, and tests that look into the middle of a transition use
 * Step or Play. Tests of the boot change the first scene or the settings, then restart the app and
 * start it from "InitScene". A few call the fade or the progress event directly, without any scene
 * change.
 */
#include "framework/scenes/transition_test.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ads/ads_manager.h"
#include "framework/analytics/ads_interop.h"
#include "framework/core/pause_manager.h"
#include "framework/scenes/loadable_object.h"

namespace QEL {
namespace {

using namespace engine;
using namespace SceneManagement;
using test::TransitionTest;
using testing::ElementsAre;
using testing::FieldsAre;

Routine Take(float seconds) { co_await RealSeconds(seconds); }

TEST_F(TransitionTest, BootsThroughAFadeIntoTheFirstSceneAfterTheQueuedWork) {
  firstScene = "Map";
  Restart();
  ASSERT_TRUE(GetApp().Start("InitScene"));
  std::make_shared<LoadableEnumerator>(Take(1), "texts")->LoadOnZeroScene();
  EXPECT_TRUE(SceneLoaderBase::IsSceneActive("none"));

  Play(1.4f);
  EXPECT_EQ(ServiceFade::Alpha(), 1);
  // The fixture's template has this child inactive, so the fade itself must have turned it on.
  EXPECT_TRUE(Named("FadeScreen/Progress")->IsActiveInHierarchy());
  EXPECT_EQ(Stage::ActiveScene(), "InitScene");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(SceneLoader::GetCurrentScene(), Scenes::Map);
  EXPECT_FALSE(Named("FadeScreen")->IsActiveSelf());
}

TEST_F(TransitionTest, TheClosedGateKeepsTheBootScene) {
  WriteContent("ProjectSettings.yaml", "static_awake_initialization: false");
  Restart();
  GetApp().Start("InitScene");
  Play(2);
  EXPECT_EQ(Stage::ActiveScene(), "InitScene");
  EXPECT_TRUE(TookError("by QEL Settings."));
}

TEST_F(TransitionTest, ReportsItsStepsInOrderEvenInAPause) {
  std::vector<float> progress;
  std::vector<std::string> steps;
  SceneLoaderBase::OnLoadProgressChange().Add({kForever, [&](float value) { progress.push_back(value); }});
  // Notes the alpha at the moment of the call. The "1" expected below shows that the event comes
  // at full dark, and its place in the list that it comes before the scene is reported as loaded.
  SceneLoaderBase::OnScreenObscured().Add(
      {kForever, [&] { steps.push_back(fmt::format("{}", ServiceFade::Alpha())); }});
  SceneLoader::OnSceneLoaded().Add(
      {kForever, [&](Scenes from, Scenes to) { steps.push_back(EnumName(from) + EnumName(to)); }});
  PauseManager::SetPause(true);

  EXPECT_EQ(Visit("Map"), "Map");
  EXPECT_THAT(steps, ElementsAre("1", "MainMenuMap"));
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_FLOAT_EQ(progress.at(0), 0.01f);
  EXPECT_EQ(progress.back(), 1);
  // Nothing was played before the visit, so the clock gives its whole length, both fades included.
  // The pause set above must not stretch it.
  EXPECT_NEAR(Time::Now(Clock::Real), 1.1, 0.1);
}

TEST_F(TransitionTest, RefusesNoSceneAndASecondRequest) {
  EXPECT_FALSE(SceneLoader::SwitchToScene(Scenes::None));
  EXPECT_TRUE(TookError("Switch to Null scene is impossible!"));
  const auto first = SceneLoader::SwitchToScene(Scenes::Map);
  // The second request is dropped: it gets the handle of the running transition, and "Map" stays
  // the target.
  EXPECT_EQ(SceneLoader::SwitchToScene(Scenes::WaterSlide), first);
  EXPECT_TRUE(TookError("There is still a transition"));
  Settle();
  EXPECT_EQ(Stage::ActiveScene(), "Map");
}

TEST_F(TransitionTest, OptionsHoldTheSceneBack) {
  const auto transition = SceneLoader::SwitchToScene(Scenes::Map, TransitionMethod::None);
  // With TransitionMethod::None the screen is dark after a single step, so the duration of 2
  // matters only for the way back to the light.
  transition->AllowSceneActivation(false).AnimationDuration(2);
  Step();
  EXPECT_EQ(ServiceFade::Alpha(), 1);
  Play(1);
  // The old scene has gone under the curtain, so that its pictures are freed, but the new one waits.
  EXPECT_FALSE(Stage::IsOpen("MainMenu"));
  EXPECT_NE(Stage::ActiveScene(), "Map");
  transition->AllowSceneActivation();
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Stage::ActiveScene(), "Map");
  // About one second went by while the scene was held back, which leaves one for the fade to
  // clear, half of the AnimationDuration of 2.
  EXPECT_NEAR(Time::Now(Clock::Real), 2, 0.05);
}

TEST_F(TransitionTest, AMissingOrBrokenSceneLeadsToTheFirst) {
  WriteContent("Broken.scene.yaml", "objects: [{Nonsense: 1}]");
  for (const char* target : {"Missing", "Broken"}) {
    // Leaves "MainMenu" first, so that ending there is a real move and not just the place where
    // the test began.
    Visit("Map");
    EXPECT_EQ(Visit(target), "MainMenu");
    EXPECT_TRUE(TookError(target));
  }
}

TEST_F(TransitionTest, WithoutTheFirstSceneItStaysDark) {
  firstScene = "Missing";
  Restart();
  GetApp().Start("InitScene");
  Play(3);
  // With no first scene to fall back on the transition never ends, and the screen is not cleared
  // onto nothing.
  EXPECT_TRUE(SceneLoaderBase::IsLoadingLevel());
  EXPECT_TRUE(TookError("First scene Missing are not found."));
  EXPECT_TRUE(TookError("no scene named"));
}

TEST_F(TransitionTest, WorksWithoutAFadeScreen) {
  // Replaces the template written in SetUp by one without a CanvasGroup. Visit answers "Map" only
  // when Settle succeeds, so Alpha has to read 0 even then.
  WriteContent("FadeScreen.template.yaml", "QEL.ServiceFade: {}");
  EXPECT_EQ(Visit("Map"), "Map");
  EXPECT_TRUE(TookError("the fade needs a CanvasGroup"));
}

TEST_F(TransitionTest, TheRoadViaEmptyClosesTheOldSceneFirst) {
  std::vector<std::string> scenes;
  Stage::OnLoaded().Add({kForever, [&](std::string_view name, LoadMode) { scenes.emplace_back(name); }});
  SceneLoaderBase::SwitchViaEmpty("Map");
  ASSERT_TRUE(Settle());
  EXPECT_THAT(scenes, ElementsAre("None", "Map"));
  // The empty scene "None" was loaded in between but does not count as the previous one.
  EXPECT_EQ(SceneLoaderBase::GetPreviousSceneName(), "MainMenu");
}

TEST_F(TransitionTest, AStoppedTransitionDoesNothingMoreAtWhateverFrame) {
  // Stops after 0, 1, 2 and more frames, so the stop falls on a different point of the transition
  // each time. From 16 on the activation is held back, and Stop meets a transition that cannot
  // have opened "Map".
  for (int frames = 0; frames < 20; ++frames) {
    SCOPED_TRACE(frames);
    const auto work = std::make_shared<LoadableEnumerator>(Take(0.1f), "work");
    work->LoadForNextScene();
    SceneLoader::SwitchToScene(Scenes::Map, 0.1f)->AllowSceneActivation(frames < 16);
    Step(frames);
    // Once the scene has changed a stop can no longer keep the old one, so there is nothing more
    // to try.
    if (Stage::ActiveScene() != "MainMenu") break;
    TransitionHandler::Stop();
    EXPECT_EQ(ServiceFade::Alpha(), 0);
    Play(1);
    EXPECT_EQ(Stage::ActiveScene(), "MainMenu");
    EXPECT_EQ(Visit("MainMenu"), "MainMenu") << "the work that it left must not hold up the next one";
  }
}

TEST_F(TransitionTest, ASimulatedOneChangesTheSceneInTheDarkWhateverTheAdDoes) {
  float alphaAtChange = 0;
  const Action change{kForever, [&] { alphaAtChange = ServiceFade::Alpha(); }};
  const std::function<void()> requests[] = {
      [&] { SceneLoader::SimulateTransition(change, false, 0.25f); },
      [&] { SceneLoader::SimulateTransition(change, true, 0.25f); },
      [&] { SceneLoaderBase::SimulateTransition(change, [] { throw std::runtime_error("no ad"); }); },
  };
  for (const auto& request : requests) {
    request();
    EXPECT_TRUE(Settle());
    // The exchange puts 0 back for the next request. Without it, one that never ran its change
    // would pass on the 1 left by the request before.
    EXPECT_EQ(std::exchange(alphaAtChange, 0), 1);
  }
  EXPECT_TRUE(TookError("no ad"));
}

TEST_F(TransitionTest, ASimulatedOneWaitsForItsAdToClose) {
  SceneLoaderBase::SimulateTransition(Action(), [] { AdsInterop::SetFullscreenAdVisible(true); });
  EXPECT_FALSE(Settle());
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_TRUE(Settle());
}

TEST_F(TransitionTest, OneStoppedUnderItsAdDoesNotFreeALaterOne) {
  bool changed = false;
  SceneLoaderBase::SimulateTransition(Action(kForever, [&] { changed = true; }),
                                      [] { AdsInterop::SetFullscreenAdVisible(true); });
  Play(1);
  TransitionHandler::Stop();
  SceneLoader::SwitchToScene(Scenes::Map)->AllowSceneActivation(false);
  // This ad belonged to the stopped transition. Its closing must neither run the old change nor
  // release the new transition, which has its own activation held back.
  AdsInterop::SetFullscreenAdVisible(false);
  EXPECT_FALSE(Settle());
  EXPECT_FALSE(changed);
}

TEST_F(TransitionTest, ABannerOverrideLastsUntilTheScreenDarkens) {
  const auto& banner = ADS::AdsManager::BannerLifecycle();
  for (const bool visible : {true, false}) {
    SceneLoader::OverrideBannerSettings(visible, AdPosition::TopLeft);
    // The nullopt leaves the visibility from the call above as it was, while the position is
    // replaced, so TopLeft does not survive to the checks.
    SceneLoader::OverrideBannerSettings(std::nullopt, AdPosition::BottomRight);
    Play(1);
    EXPECT_EQ(banner.VisibleByAPI(), visible);
    EXPECT_EQ(banner.PositionByAPI(), AdPosition::BottomRight);
    Visit("Map");
    EXPECT_EQ(banner.VisibleByAPI(), std::nullopt);
    EXPECT_EQ(banner.PositionByAPI(), AdPosition::Undefined);
  }
}

TEST_F(TransitionTest, TheWidgetsFollowTheProgressPastAFailingSubscriber) {
  // Its exception must end up in the log without keeping the value from the widgets, or from this
  // subscriber the next time.
  SceneLoaderBase::OnLoadProgressChange().Add([] { throw std::runtime_error("deaf"); });
  OpenScene(R"(
- name: Widgets
  Canvas:
  children:
    - {name: Ring, Image: {}, QEL.LoadingIndicator: {}}
    - {name: Percent, Text: stale, QEL.LoadingPercent: {}}
    - {name: Bar, RectTransform: Fill, QEL.LoadingProgressRect: {}}
)");
  const auto shown = [] {
    return std::tuple(Named("Ring")->Get<Image>()->FillAmount(), Named("Percent")->Get<Text>()->GetText(),
                      Named("Bar")->Get<RectTransform>()->GetAnchors().max.x);
  };
  EXPECT_THAT(shown(), FieldsAre(0, "", 0));
  SceneLoaderBase::ChangeLoadProgress(0.425f);
  EXPECT_THAT(shown(), FieldsAre(0.425f, "42.5 %", 0.425f));
  EXPECT_TRUE(TookError("OnLoadProgressChange runtime_error - deaf"));

  // Inactive widgets miss the 1 and keep showing 0.425. Turned on again they start from empty, not
  // from the value they missed.
  Named("Widgets")->SetActive(false);
  SceneLoaderBase::ChangeLoadProgress(1);
  EXPECT_THAT(shown(), FieldsAre(0.425f, "42.5 %", 0.425f));
  EXPECT_TRUE(TookError("deaf")) << "it is still subscribed";
  Named("Widgets")->SetActive(true);
  EXPECT_THAT(shown(), FieldsAre(0, "", 0));
}

TEST_F(TransitionTest, AnInterruptedFadeCallsBackOnceEvenIfThatFadesAgain) {
  int calls = 0;
  ServiceFade::FadeScreen(1, 0.5f, {kForever, [&] {
                                      ++calls;
                                      ServiceFade::FadeScreen(1, 5);
                                    }});
  Play(0.25f);
  // Half of the 0.5 seconds has passed, so alpha is near 0.5 when this fade takes over. The
  // interrupted one calls back here, and the five-second fade to 1 which that callback starts must
  // give way to this one, or alpha would not be 0 after 1.1 seconds.
  ServiceFade::FadeScreen(0, 1);
  EXPECT_NEAR(ServiceFade::Alpha(), 0.5, 0.04);
  Play(1.1f);
  EXPECT_EQ(ServiceFade::Alpha(), 0);
  EXPECT_EQ(calls, 1);
}

TEST_F(TransitionTest, ReceiversHearOfTheDarkAndTheLightOnce) {
  struct Receiver : Owner, IFadeCallbackReceiver {
    std::string heard;
    void OnScreenBeganToGetDark() override { heard += "dark "; }
    void OnScreenBecameFullyVisible() override { heard += "light"; }
  } receiver;
  ServiceFade::AddReceiver(&receiver);
  // The second add must change nothing; two entries would double each word in heard. After the
  // removal by type, the visit to "MainMenu" must add nothing either.
  ServiceFade::AddReceiver(&receiver);
  Visit("Map");
  ServiceFade::RemoveReceiver<Receiver>();
  Visit("MainMenu");
  EXPECT_EQ(receiver.heard, "dark light");
}

}  // namespace
}  // namespace QEL
