/*
 * Drives the hidden developer menu as a player would: quick taps on a spot in the scene open an
 * access gate, the right code opens the menu, and closing it leads back to the scene. The fixture
 * registers the real modules plus one block that throws and one unlock callback that counts. Open
 * must come first in each test, as it writes the settings and the scene and then restarts the app.
 * Other tests call the ads block and the error overlay directly, without going through the gate.
 */
#include "engine/input/input.h"
#include "engine/scene/stage.h"
#include "engine/services/ad_network.h"
#include "engine/ui/gui.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/hidden_menu_ads_extension.h"
#include "framework/devmenu/hidden_information.h"
#include "framework/devmenu/hidden_menu_extension.h"
#include "framework/devmenu/test_helper.h"
#include "framework/module.h"
#include "framework/ui/unlock_progress.h"
#include "support/app_test.h"

namespace QEL::Utility {
namespace {

using namespace engine;

/// A phone whose scene "Beach" has the hidden spot.
class DevMenuTest : public test::AppTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    options.platform = Platform::Android;
    QEL::Register(registry);
    // A block that throws on purpose, to show that the menu logs the failure under this name and
    // goes on with the blocks that follow.
    registry.Add(HiddenMenuExtension{.type = HiddenMenuExtension::Kind::GUIBlock,
                                     .priority = -50,
                                     .block = [](Ref<Object>, float) -> float { throw std::runtime_error("broken"); },
                                     .name = "Broken.Block"});
    registry.Add(QELSettings::ProgressUnlock{[this] { ++unlocks; }});
  }

  int unlocks = 0;

  void Open(const std::string& code) {
    // The quotes make YAML read the code as text, so leading zeros would stay and an empty code is
    // an empty string, not a null.
    WriteContent("ProjectSettings.yaml", "hidden_menu_access_code: \"" + code + "\"\n");
    WriteContent("Beach.scene.yaml", R"(objects:
  - {name: Camera, Camera: {size: 5}}
  - name: Ui
    Canvas:
    children:
      - {name: Spot, RectTransform: {size: [200, 200]}, Image: {}, QEL.Utility.HiddenInformation: {}}
)");
    // The files have to be in place before the restart, and the second of play lets the scene come
    // up before the first tap.
    Restart();
    GetApp().Start("Beach");
    Play(1);
  }

  void TapSpot(int times) {
    for (int i = 0; i < times; ++i) TapOn("Ui/Spot");
    Play(0.5f);
  }

  /// The gate's button with that label.
  void Press(const std::string& label) {
    // A label of one character is a digit key, so "7" becomes "Digit7", while "Enter" and "Cancel"
    // are used as they are.
    TapOn("SimpleCanvas/AccessGate/Horizontal/" + (label.size() == 1 ? "Digit" + label : label));
  }

  void Enter(const std::string& digits) {
    // The digits are added to whatever the field already holds, so a caller must empty the field
    // after a wrong code.
    for (const char digit : digits) Press(std::string(1, digit));
    Press("Enter");
    Play(0.5f);
  }

  static bool GateIsOpen() { return static_cast<bool>(Stage::Find("SimpleCanvas/AccessGate")); }
  static bool MenuIsOpen() { return static_cast<bool>(Stage::Find("SimpleCanvas/HiddenWindow")); }
};

TEST_F(DevMenuTest, SixQuickTapsAndTheCodeOpenTheMenu) {
  Open("2468");
  // Five taps are one too few. They still count towards the next call, since the half second
  // played in between is well within the time allowed.
  TapSpot(5);
  EXPECT_EQ(Stage::ActiveScene(), "Beach");
  TapSpot(1);
  EXPECT_EQ(Stage::ActiveScene(), "HiddenMenu");
  ASSERT_TRUE(GateIsOpen());

  Enter("1357");
  EXPECT_TRUE(GateIsOpen()) << "a wrong code says nothing";
  const Ref<InputField> field = Stage::FindAll<InputField>().front();
  EXPECT_EQ(field->GetText(), "1357") << "and keeps the digits";
  // Without this the second attempt would read "13572468" and be refused as well.
  field->SetText("");
  Enter("2468");
  EXPECT_FALSE(GateIsOpen());
  Play(1);
  ASSERT_TRUE(MenuIsOpen());
  EXPECT_TRUE(TookError("Hidden menu attach GUIBlock extension failed. Target: Broken.Block"));
  EXPECT_TRUE(std::ranges::any_of(Stage::FindAll<Text>(), [](const Ref<Text>& text) {
    return text->GetText() == "- - - ADS - - -";
  })) << "the ads block still follows the failed one";
  EXPECT_EQ(Service<AdNetwork>().settings.interstitialInterval, 0);

  const Ref<Object> bar = Stage::Find("SimpleCanvas/HiddenWindow/RectView/Scrollbar");
  ASSERT_TRUE(bar);
  // The bar's parent is the scroll view, and Content is looked up below that same view, so the two
  // heights compared belong together.
  const Ref<RectTransform> view = bar->Parent()->Get<RectTransform>();
  const bool overhangs = view->GetObject().Find("Content")->Get<RectTransform>()->Size().y > view->Size().y;
  EXPECT_EQ(bar->IsActiveSelf(), overhangs) << "the bar shows only when the menu is longer than the screen";
  EXPECT_FLOAT_EQ(bar->Get<RectTransform>()->Size().x, 25);
  EXPECT_EQ(bar->Get<Image>()->GetColor(), (Color{1, 1, 1, 0.7f}));
  EXPECT_EQ(bar->Find("Handle")->Get<Image>()->GetColor(), (Color{0.63f, 1, 0.63f, 1}));

  const auto texts = Stage::FindAll<Text>();
  const auto unlock =
      std::ranges::find_if(texts, [](const Ref<Text>& text) { return text->GetText() == "Unlock progress"; });
  ASSERT_NE(unlock, texts.end());
  // The label is found by its text and tapped at its centre on the screen, so the touch has to
  // reach the button as a real one would.
  Tap(ElementScreenRect((*unlock)->GetObject())->Centre());
  EXPECT_EQ(unlocks, 1);

  TapOn("HiddenWindow/RectView/Content/Vertical/Horizontal/Close");
  Play(2);
  EXPECT_EQ(Stage::ActiveScene(), "Beach");
}

TEST_F(DevMenuTest, TheAccessCodeIsNeverLogged) {
  std::vector<std::string> lines;
  // Listening starts before Open restarts the app, so the start, the wrong code, the right code
  // and the opened menu are all heard.
  const LogListener listener([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  Open("97531");
  TapSpot(6);
  ASSERT_TRUE(GateIsOpen());
  Enter("86420");
  Stage::FindAll<InputField>().front()->SetText("");
  Enter("97531");
  Play(1);
  ASSERT_TRUE(MenuIsOpen());
  EXPECT_TRUE(TookError("Hidden menu attach GUIBlock extension failed"));
  // With no lines at all the loop below would pass without having checked anything.
  ASSERT_FALSE(lines.empty()) << "the log was heard";
  for (const std::string& line : lines) {
    EXPECT_THAT(line, testing::Not(testing::AnyOf(testing::HasSubstr("97531"), testing::HasSubstr("86420"))));
  }
}

TEST_F(DevMenuTest, EveryExtensionNamesItsMethodForTheLog) {
  Open("1");
  for (const HiddenMenuExtension& extension : App::GetRegistry().All<HiddenMenuExtension>()) {
    // A name needs at least two parts of plain letters joined by a dot, as in "Broken.Block", so
    // that a log line can point to the method.
    EXPECT_THAT(extension.name, testing::MatchesRegex("([A-Za-z]+\\.)+[A-Za-z]+")) << extension.name;
  }
}

TEST_F(DevMenuTest, AnInterstitialAskedForTwiceRefreshesItsLineOnceAndStopsListening) {
  Open("1");
  const Ref<Object> content = Object::Create("Content");
  ADS::HiddenMenuAdsExtension::OnCreateMenu(content, 10);
  // Counted after the block is created, so that only the listener added by a request shows up as a
  // difference.
  const int before = ADS::AdsManager::OnInterstitialClosed().Count();
  for (int press = 0; press < 2; ++press) {
    ADS::HiddenMenuAdsExtension::OnShowInterstitial();
    // Each request adds one listener, and the closing of the ad removes it. If it stayed, the
    // second press would reach before + 2.
    EXPECT_EQ(ADS::AdsManager::OnInterstitialClosed().Count(), before + 1);
    Play(0.2f);  // without a network the ad closes in the next frame
    EXPECT_EQ(ADS::AdsManager::OnInterstitialClosed().Count(), before);
    EXPECT_TRUE(TookError("Show Interstitial failed"));
  }
  ADS::HiddenMenuAdsExtension::OnClosedMenu();
}

TEST_F(DevMenuTest, TapsMustComeWithinEightSeconds) {
  Open("2468");
  TapSpot(3);
  // With the half second from TapSpot, the first three taps are now more than eight seconds old
  // and no longer count. The next three therefore stand alone, and only the three after them make
  // six.
  Play(8);
  TapSpot(3);
  EXPECT_EQ(Stage::ActiveScene(), "Beach");
  TapSpot(3);
  EXPECT_EQ(Stage::ActiveScene(), "HiddenMenu");
  Press("Cancel");
  Play(1);
  EXPECT_EQ(Stage::ActiveScene(), "Beach");
}

TEST_F(DevMenuTest, WithoutACodeTheSpotDoesNothing) {
  Open("");
  TapSpot(20);
  EXPECT_EQ(Stage::ActiveScene(), "Beach");
}

TEST_F(DevMenuTest, TheAdsBlockNeedsNoStartedNetworkAndRestoresOnlyWhatItSaved) {
  Open("1");
  // Set before OnCreateMenu, because that call saves the interval it finds and then puts zero in
  // its place for as long as the menu is open.
  Service<AdNetwork>().settings.interstitialInterval = 45;
  const Ref<Object> content = Object::Create("Content");
  // The result is the position where the next block may start, so it must lie beyond the 10 passed
  // in.
  EXPECT_GT(ADS::HiddenMenuAdsExtension::OnCreateMenu(content, 10), 10);
  EXPECT_EQ(ADS::HiddenMenuAdsExtension::SavedInterval(), 45);
  EXPECT_EQ(Service<AdNetwork>().settings.interstitialInterval, 0);
  ADS::HiddenMenuAdsExtension::OnClosedMenu();
  EXPECT_EQ(Service<AdNetwork>().settings.interstitialInterval, 45);
  ADS::HiddenMenuAdsExtension::OnClosedMenu();
  EXPECT_EQ(Service<AdNetwork>().settings.interstitialInterval, 45) << "a second close restores nothing";
}

TEST_F(DevMenuTest, TheOverlayGathersErrorsAndReadsTheFrameRate) {
  Open("1");
  const Ref<TestHelper> helper = Object::Create("Helper")->Add<TestHelper>();
  helper->Collect(LogLevel::Warning, "only a warning");
  EXPECT_EQ(helper->ErrorsCount(), 0);
  // Of the ten stack lines the list keeps the first three, and the blank one between them is left
  // out.
  helper->Collect(LogLevel::Error, std::string(120, 'x'), "1\n2\n\n3\n4\n5\n6\n7\n8\n9\n10");
  EXPECT_EQ(helper->ErrorsCount(), 1);
  EXPECT_EQ(helper->AdditionalLine(), 1) << "120 characters at 110 a line in landscape";
  EXPECT_EQ(helper->ErrorsList(), "-- " + std::string(120, 'x') + "\n > 1\n > 2\n > 3\n\n");

  EXPECT_EQ(TestHelper::TimeScaleOf(3.4f), 1.5f);
  // The rate is one divided by the frame's time: 1 / 0.02 = 50.
  EXPECT_EQ(TestHelper::FrameRate(0.02f, 7), 50);
  EXPECT_EQ(TestHelper::FrameRate(0, 7), 7) << "a frame that took no time keeps the last rate";
  // The 65 seconds are shown as 01:05. The colour depends on the rate: 14 is red, 49 is still
  // orange, and from 50 on there is no colour tag.
  EXPECT_THAT(TestHelper::SystemInfo("Map", 3, 1, 65, 14), testing::HasSubstr("01:05<color=red> FPS: 14</color>"));
  EXPECT_THAT(TestHelper::SystemInfo("Map", 3, 1, 65, 49), testing::HasSubstr("<color=orange> FPS: 49</color>"));
  EXPECT_THAT(TestHelper::SystemInfo("Map", 3, 1, 65, 50), testing::EndsWith(" FPS: 50"));
}

TEST_F(DevMenuTest, AnErrorComesWithWhereItHappened) {
  Open("1");
  const Ref<TestHelper> helper = Object::Create("Helper")->Add<TestHelper>();
  struct Failing final : Component {
    // The error is logged from inside Update, so the overlay can name the running method and the
    // object's full path without being told either.
    void Update() override { Log::Error("the float sank"); }
  };
  Object::Create("Raft", Object::Create("Pool"))->Add<Failing>();
  Step();
  EXPECT_TRUE(TookError("the float sank"));
  EXPECT_THAT(helper->ErrorsList(), testing::HasSubstr(".Update on 'Pool/Raft'"));
}

TEST_F(DevMenuTest, TheOpenErrorLogKeepsTouchesFromTheGame) {
  Open("1");
  const Ref<TestHelper> helper = Object::Create("Helper")->Add<TestHelper>();
  // A frame with no elapsed time would mean a division by zero if the rate were computed from it.
  GetApp().Frame(0);
  EXPECT_EQ(helper->LastFPS(), 0) << "the first frame, which took no time, reads no rate";
  helper->Collect(LogLevel::Error, "a sunk float");
  Step();
  Tap(helper->GetGui().Find("ERRORS")->Centre());
  Step();
  ASSERT_TRUE(helper->IsErrorsLogOpen());
  EXPECT_FALSE(Input::IsEnabled());
  // Six taps would open the menu if the open log let them through.
  TapSpot(6);
  EXPECT_EQ(Stage::ActiveScene(), "Beach") << "the spot never heard the taps";
  // The fixture's own Press takes a button label and hides the inherited one, which takes a point,
  // so the base class must be named.
  AppTest::Press(ElementScreenRect(*Named("Ui/Spot"))->Centre());
  Step();
  EXPECT_FALSE(Pointer::IsDown()) << "nor does the game's pointer";
  // The finger is lifted before the next tap, so that the tap begins with a new touch.
  Release();
  Step();

  // Tapping an entry of the log closes it.
  Tap(helper->GetGui().Find("a sunk float")->Centre());
  Step();
  EXPECT_FALSE(helper->IsErrorsLogOpen());
  EXPECT_TRUE(Input::IsEnabled()) << "closed, the log gives the touches back";
  TapSpot(6);
  EXPECT_EQ(Stage::ActiveScene(), "HiddenMenu");
}

}  // namespace
}  // namespace QEL::Utility
