/*
 * Plays the dialogues, warnings and service messages in a running app and checks what is seen,
 * tapped and left behind. A test opens a scene, acts through taps, keys or direct calls, and then
 * plays some time, because panels open and close over several frames. The waits are therefore part
 * of each check: too short a one would meet a panel still in motion. Later tests tie the panels to
 * network waits and scene transitions, which must take their messages away however they end.
 */
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/display.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "framework/core/pause_manager.h"
#include "framework/localization/localized_test.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/network_reachability_handler.h"
#include "framework/ui/dialogue_panel.h"
#include "framework/ui/do_smooth_instruction.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"
#include "support/fake_services.h"

namespace QEL {
namespace {

using namespace engine;

// A point near the screen's corner, over the Blocker that fills the canvas, so a tap here lands
// beside the Sheet.
constexpr Vec2 kCorner{5, 5};

class PanelsTest : public test::LocalizedTest {
 protected:
  // Builds a one-dialogue scene around the component QEL.<type>, with the fields put into its map
  // as YAML text. Doubled braces are literal ones for fmt. Without fields the map ends in a comma,
  // which YAML's flow style allows.
  void OpenDialogue(std::string_view type, std::string_view fields = "") {
    OpenScene(fmt::format(R"(
- name: Dialogue
  Canvas:
  QEL.{}: {{pannel: Sheet, blocker: Blocker, {}}}
  children: [{{name: Blocker, RectTransform: Fill, Image: {{}}}}, {{name: Sheet, Image: {{}}}}]
)",
                          type, fields));
    Step();
  }

  // Asks for the common base, so it serves whichever dialogue type the scene was opened with.
  static Ref<DialoguePanel> Dialogue() { return Named("Dialogue")->Get<DialoguePanel>(); }

  /// Checks that the element is whole on a narrow and a wide screen. With NOMBO_SHOTS set to a folder, leaves pictures.
  void ExpectOnScreen(std::string_view path, std::string_view name) {
    for (const float width : {960.f, 1600.f}) {
      Screen::SetSize({width, 720});
      Play(0.4f);
      const Rect screen{{0, 0}, Screen::Size()};
      // Joining the element's rectangle to the screen's gives the screen back just when nothing
      // sticks out. An element reaching x = 970 on the 960 screen would widen the result and fail.
      EXPECT_EQ(screen.Joined(ElementScreenRect(*Named(path)).value()), screen) << name;
      if (const char* folder = std::getenv("NOMBO_SHOTS")) {
        Display::Screenshot(fmt::format("{}/{}-{}-{}.png", folder, name, deviceLanguage, width));
      }
    }
  }
};

TEST_F(PanelsTest, ASmoothMoveRunsItsLegsAndCompletesOnce) {
  float value = -1;
  int completed = 0;
  DoSmoothInstruction motion(0, 1, 1, {kForever, [&](float now) { value = now; }});
  Step();
  // Three legs of one second, there and back: 0 to 1, 1 to 0, 0 to 1. At 1.75 s the second leg is
  // three quarters done, so the value is near 0.25; the tolerance covers the frame length. By 3.75
  // s all legs are over and the value rests at 1.
  StartRoutine(kForever, motion.SetLoop(3, true).OnComplete({kForever, [&] { ++completed; }}).Run());
  Play(1.75f);
  EXPECT_NEAR(value, 0.25f, 0.05f);
  EXPECT_EQ(completed, 0);
  Play(2);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completed, 1);
}

TEST_F(PanelsTest, ThePausePanelFollowsThePauseAndIgnoresAnEarlyTap) {
  Boot();
  Device::SetSleepTimeout(30);
  OpenDialogue("PausePanel");
  EXPECT_FALSE(IsSeen("Sheet"));
  Strike(Key::Escape);
  // Comes right after Escape, while the panel is still opening, and must not end the pause. The
  // same tap after 0.3 s does.
  Tap(kCorner);
  Play(0.3f);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_EQ(Named("Sheet")->LocalScale(), Vec2(1));
  EXPECT_EQ(Device::SleepTimeout(), Device::kNeverSleep);

  Tap(kCorner);
  // The pause ends with the tap itself, whereas the sleep timeout of 30 is checked once the panel
  // has gone.
  EXPECT_FALSE(PauseManager::IsPaused());
  EXPECT_TRUE(IsSeen("Sheet")) << "it is still shrinking";
  Play(0.3f);
  EXPECT_FALSE(IsSeen("Blocker"));
  EXPECT_EQ(Device::SleepTimeout(), 30);
}

// A warning over the open dialogue hides its Sheet in both passes. Once the warning is tapped
// away, the Sheet returns if disable_on_overlap_view is false and stays closed if it is true.
TEST_F(PanelsTest, ACoveredDialogueClosesOrComesBack) {
  for (const bool closes : {true, false}) {
    OpenDialogue("SettingsPanel", fmt::format("contains_external_links: true, disable_on_overlap_view: {}", closes));
    Dialogue()->TogglePannel();
    Play(0.3f);
    WarningPanel::ShowPleaseWait(false, true);
    Play(0.5f);
    EXPECT_FALSE(IsSeen("Sheet"));
    Tap(kCorner);
    EXPECT_FALSE(WarningPanel::IsShown());
    Play(0.6f);
    EXPECT_EQ(IsSeen("Sheet"), !closes);
  }
}

TEST_F(PanelsTest, EscapeTogglesTheQuitQuestion) {
  Boot();
  OpenScene("[{QEL.QuitMenu: {}}]");
  for (const bool shown : {true, false, true}) {
    Strike(Key::Escape);
    Play(0.6f);
    ASSERT_EQ(IsSeen("WarningPanel"), shown);
  }
  EXPECT_FALSE(App::IsQuitting());
  TapOn("Accept");
  EXPECT_TRUE(App::IsQuitting());
}

TEST_F(PanelsTest, WarningsStackAndCloseInRealTime) {
  OpenScene("[]");
  const Ref<WarningPanel> older = WarningPanel::Show("older", false, true);
  const Ref<WarningPanel> newer = WarningPanel::Show("newer", false, true)->HideMessage(1);
  // While newer is up, this request gets newer itself back and its text stays, so no third panel
  // joins the stack.
  EXPECT_EQ(WarningPanel::ShowWarningTryLater(true, false), newer);
  EXPECT_EQ(TextOf("WarningPanel/Body/Message"), "newer");
  // With game time stopped, only real time can run the one-second delay and the closing. After 0.9
  // s newer still covers older; 1.2 s later it is destroyed, and older is the current panel again
  // at full opacity.
  Time::SetScale(0);
  Play(0.9f);
  EXPECT_FALSE(older->GetObject().IsActiveSelf());
  Play(1.2f);
  EXPECT_FALSE(newer);
  EXPECT_EQ(WarningPanel::Instance(), older);
  EXPECT_EQ(older->Get<CanvasGroup>()->Alpha(), 1);
}

TEST_F(PanelsTest, AMeasuredProgressStopsTheBlinkingOfThePicture) {
  OpenScene("[]");
  const Ref<WarningPanel> panel = WarningPanel::ShowNoConnection(false, true);
  const auto alpha = [] { return Named("WarningPanel/Body/Picture")->Get<Image>()->GetColor().a; };
  Play(0.5f);
  EXPECT_LT(alpha(), 1);
  panel->SetProgress(0.5f);
  // Taken right after SetProgress and compared exactly, so even a slight further blink would fail.
  const float stopped = alpha();
  Play(0.5f);
  EXPECT_EQ(alpha(), stopped);
  EXPECT_TRUE(Named("WarningPanel/Body/Progress")->IsActiveSelf());
}

TEST_F(PanelsTest, WithoutTheirTemplatesTheServiceViewsDoNothing) {
  // A template that cannot be used leaves the panel without its parts. The setters must still
  // chain and take null callbacks, and the toggle has no value to give.
  WriteContent("WarningPanel.template.yaml", "Nonsense:");
  WriteContent("ServiceMessage.template.yaml", "Nonsense:");
  OpenScene("[]");
  const Ref<WarningPanel> panel = WarningPanel::ShowNoConnection(true, true);
  panel->SetTitle("t").SetToggle("t", nullptr, true).SetEndlessProgress(true).OnAccept(nullptr, true).SetProgress(1);
  EXPECT_FALSE(panel->TryGetToggleValue());
  WarningPanel::Hide();
  ServiceMessage::Show("m", 0)->SetPosition(Anchor::Top).HideMessage();
  Step();
  EXPECT_FALSE(panel);
  EXPECT_TRUE(IsSeen("ServiceContainer"));
  EXPECT_TRUE(TookError("Nonsense"));
}

TEST_F(PanelsTest, TheNetworkWaitExplainsItselfAndTakesThePlayersChoice) {
  OpenScene("[]");
  auto& machine = ReplaceService<Machine, test::FakeMachine>();
  machine.reachability = Reachability::NotReachable;
  NetworkReachabilityHandler::SetUseWiFiOnly(true);
  const RoutineHandle wait = StartRoutine(kForever, NetworkReachabilityHandler::WaitAllowLoading());
  Play(1);
  EXPECT_EQ(TextOf("Message"), "Waiting for network connection");
  machine.reachability = Reachability::CarrierNetwork;
  Play(1);
  TapOn("CheckBox");
  // Ticking the box alone decides nothing; the wait ends after Accept.
  EXPECT_TRUE(wait.IsRunning());
  TapOn("Accept");
  Play(1);
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_FALSE(IsSeen("WarningPanel"));
}

// Runs one wait per ending: the network comes, the caller no longer wants it, or the routine is
// stopped from outside. Carrier data is enough for the first, as Wi-Fi only is not asked for here.
// Until displayed turns true the wait goes on without a dialogue.
TEST_F(PanelsTest, TheNetworkDialogueGoesHoweverTheWaitEnds) {
  OpenScene("[]");
  auto& machine = ReplaceService<Machine, test::FakeMachine>();
  bool wanted = true;
  // Declared before the endings, which capture it by reference, so that the third stops the wait
  // of the current pass.
  RoutineHandle wait;
  const std::function<void()> endings[] = {
      [&] { machine.reachability = Reachability::CarrierNetwork; },
      [&] { wanted = false; },
      [&] { wait.Stop(); },
  };
  for (const auto& end : endings) {
    // The endings change these two, so each pass has to set them back before it starts its wait.
    machine.reachability = Reachability::NotReachable;
    wanted = true;
    bool displayed = false;
    wait = StartRoutine(
        kForever, NetworkReachabilityHandler::WaitAllowLoading([&] { return wanted; }, [&] { return displayed; }));
    Play(0.2f);
    EXPECT_FALSE(IsSeen("WarningPanel"));
    displayed = true;
    Play(0.2f);
    EXPECT_TRUE(IsSeen("WarningPanel"));
    end();
    Play(0.6f);
    EXPECT_FALSE(wait.IsRunning());
    EXPECT_FALSE(IsSeen("WarningPanel"));
  }
}

// A download that stays at half of 3 << 20 bytes, which the message shows as 1.5/3 Mb, and takes
// three real seconds, long enough to look at the message or stop the transition midway.
struct HalfDownloaded final : LoadableObject {
  HalfDownloaded() : LoadableObject("half") { _contentLength = 3 << 20; }
  float Progress() const override { return 0.5f; }
  Routine GetInstruction() override { co_await RealSeconds(3); }
};

TEST_F(PanelsTest, AStoppedTransitionTakesItsDownloadMessageAway) {
  Boot();
  std::make_shared<HalfDownloaded>()->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("First");
  Play(1);
  ASSERT_TRUE(IsSeen("ServiceMessage"));
  SceneManagement::TransitionHandler::Stop();
  // Checked with no frame in between: stopping the transition must remove the message at once.
  EXPECT_FALSE(IsSeen("ServiceMessage"));
}

TEST_F(PanelsTest, EveryPanelFitsTheScreenInBothLanguages) {
  for (const Language language : {Language::English, Language::Russian}) {
    // Set before Boot so that the app starts with it; it also goes into the picture names, which
    // keeps the two passes apart.
    deviceLanguage = language == Language::English ? "en" : "ru";
    Boot();
    Languages::SetLanguage(language);
    OpenScene(R"(
- {Camera: {}, SpriteRenderer: ui/title/logo}
- {Canvas: {}, children: [{use: ui/language-picker, at: [140, -140], RectTransform: TopLeft}], QEL.QuitMenu: {}}
)");
    Step();
    TapOn("Present");
    ExpectOnScreen("Russian", "picker");

    const auto check = [this](std::string_view name) {
      ExpectOnScreen("WarningPanel/Body", name);
      WarningPanel::Hide();
      // Lets the hidden panel go before the next one is asked for, since a request made while a
      // panel is up may just return that panel.
      Play(0.6f);
    };
    Strike(Key::Escape);
    check("quit");
    WarningPanel::ShowUpdateApplication();
    check("update");
    WarningPanel::ShowWarningTryLater(true, false);
    check("later");
    WarningPanel::ShowPleaseWait(true, false);
    check("wait");
    WarningPanel::ShowNoConnection(true, false);
    check("offline");
    ReplaceService<Machine, test::FakeMachine>().reachability = Reachability::CarrierNetwork;
    NetworkReachabilityHandler::SetUseWiFiOnly(true);
    StartRoutine(kForever, NetworkReachabilityHandler::WaitAllowLoading());
    check("wifi");

    std::make_shared<HalfDownloaded>()->LoadForNextScene();
    SceneLoaderBase::SwitchToScene("First");
    Play(1.5f);
    EXPECT_THAT(TextOf("ServiceMessage/Plate/Line"), testing::StartsWith("1.5/3 Mb "));
    ExpectOnScreen("ServiceMessage", "bytes");
    ASSERT_TRUE(PlayUntil(&HasArrived));
    EXPECT_FALSE(IsSeen("ServiceMessage"));
  }
}

}  // namespace
}  // namespace QEL
