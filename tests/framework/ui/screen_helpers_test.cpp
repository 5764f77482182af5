/*
 * Covers the helpers that fit things to the screen and the ready-made buttons and menus. Screen
 * sizes and insets are round numbers set by the test, so expected positions can be worked out by
 * hand. The control tests tap elements by name and then read the effect from the device, the
 * pause, the scene loader or the debug flags.
 */
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/hit_test.h"
#include "framework/core/debug.h"
#include "framework/core/pause_manager.h"
#include "framework/scenes/go_to_scene_button.h"
#include "framework/scenes/transition_test.h"
#include "framework/ui/alignment.h"
#include "framework/ui/canvas_constructor.h"
#include "framework/ui/debug_toggle.h"
#include "framework/ui/get_screen.h"
#include "framework/ui/quality_settings_menu.h"
#include "support/fake_services.h"

namespace QEL {
namespace {

using namespace engine;
using ScreenHelpersTest = test::TransitionTest;

TEST_F(ScreenHelpersTest, TheCameraIsSizedForTheScreensShape) {
  // At 1280x800 the width of a 16:9 view is kept: 5 × 1.778 / 1.6 = 5.56. That rule would give
  // 6.67 at 1024x768, where 5.71 is expected, so one formula for the width does not fit all cases.
  // 1000x900 keeps the scene's own 5.
  const std::pair<Vec2, float> cases[] = {
      {{1600, 800}, 4.71f}, {{1280, 800}, 5.56f}, {{1280, 720}, 5}, {{1024, 768}, 5.71f}, {{1000, 900}, 5}};
  for (const auto& [screen, size] : cases) {
    Screen::SetSize(screen);
    OpenScene("[{Camera: {size: 5}, QEL.SmartAspectRatio: {}}]");
    EXPECT_NEAR(GetScreen::Top(), size, 0.01f) << screen.x << "x" << screen.y;
  }
}

TEST_F(ScreenHelpersTest, ThingsAlignToTheViewAndClearOfTheNotch) {
  Screen::SetSize({1000, 500});
  auto& machine = ReplaceService<Machine, test::FakeMachine>();
  machine.insets = {.left = 100, .bottom = 50};
  OpenScene(R"(
- {name: Edge, at: [0, 2], QEL.Alignment: {hAlign: right, xOffset: -1}}
- {name: Safe, QEL.Utility.SafeAreaAlignment: {hAlign: left, vAlign: bottom, yOffset: 1}}
- {Camera: {size: 5}}
- {Canvas: {}, children: [{name: Area, RectTransform: Fill, QEL.Utility.SafeAreaContainer: {ignoreY: true}}]}
)");
  const auto edge = Named("Edge")->Get<Alignment>();
  // Aligning again from the position just taken must leave Edge where it was and not add its
  // offset twice.
  edge->GetRelativePosition();
  edge->SetAlignment();
  // Size 5 on a 2:1 screen shows 20 by 10 units, so the right edge is at 10 and the offset of -1
  // gives 9; y is not aligned and stays 2.
  EXPECT_LT(glm::distance(Named("Edge")->Position(), Vec2(9, 2)), 0.001f);
  // The left inset of 100 pixels is 2 units and the bottom one of 50 is 1. That gives -10 + 2 = -8
  // and -5 + 1 + 1 = -3, with yOffset as the last term.
  EXPECT_LT(glm::distance(Named("Safe")->Position(), Vec2(-8, -3)), 0.001f);
  EXPECT_EQ(Named("Area")->Get<RectTransform>()->GetAnchors(), (Anchors{{0.1f, 0}, {1, 1}}));
  machine.insets = {.right = 200};
  Step();
  EXPECT_EQ(Named("Area")->Get<RectTransform>()->GetAnchors(), (Anchors{{0, 0}, {0.8f, 1}}))
      << "the device turned round";
}

TEST_F(ScreenHelpersTest, TheQualityMenuStaysInRangeAndAppliesWhenItCloses) {
  const int highest = Device::QualityLevel();
  // Far above the range, so the menu has to start from the highest level; Up then changes nothing
  // and Down goes one below.
  Preferences::SetInt("QualitySettingsLevel", 99);
  OpenScene(R"(
- name: Menu
  Canvas:
  QEL.QualitySettingsMenu: {levelName: Name, fillProgress: Name, increaseLevel: Up, decreaseLevel: Down}
  children:
    - {name: Name, Text: {}, RectTransform: Fill}
    - {name: Up, at: [300, 0], Image: ui/buttons/up, QEL.PointerClickHandler: {}}
    - {name: Down, Image: ui/buttons/down, QEL.PointerClickHandler: {}}
)");
  TapOn("Up");
  TapOn("Down");
  EXPECT_EQ(Device::QualityLevel(), highest);
  Named("Menu")->SetActive(false);
  EXPECT_EQ(Device::QualityLevel(), highest - 1);
  EXPECT_EQ(Preferences::GetInt("QualitySettingsLevel"), highest - 1);
  // Name serves as both label and fill bar, so its right anchor shows the fill.
  EXPECT_EQ(Named("Name")->Get<RectTransform>()->GetAnchors().max.x, 0.5f);
  EXPECT_EQ(QualitySettingsMenu::FillOf(0, 0), 1) << "a device with one level";
}

TEST_F(ScreenHelpersTest, ButtonsKeepTheirPlaceAndAnswerOnlyWhileInteractable) {
  OpenScene(R"(
- Canvas:
  children:
    - {name: Pause, scale: 2, RectTransform: {size: 100, pivot: 0}, Button: {}, QEL.PauseToggleButton: {}}
    - {name: Go, at: [-400, 0], RectTransform: {size: 100}, Button: {interactable: false}, QEL.SceneManagement.GoToSceneButton: Map}
)");
  // From pivot 0, a size of 100 at scale 2 reaches from 0 to 200, which puts the button's centre
  // at 100.
  EXPECT_EQ(Named("Pause")->Get<RectTransform>()->AnchoredPosition(), Vec2(100));
  TapOn("Pause");
  EXPECT_TRUE(PauseManager::IsPaused());
  TapOn("Pause");
  TapOn("Go");
  EXPECT_FALSE(SceneLoaderBase::IsLoadingLevel());
  Named("Go")->Get<Button>()->SetInteractable(true);
  TapOn("Go");
  EXPECT_EQ(SceneLoaderBase::GetTargetSceneName(), "Map");
  const auto first = SceneLoaderBase::GetTransitionHandler();
  // The fade soon covers the button; a second finger may still reach it before then.
  engine::PointerClickListener& go = *Named("Go")->Get<SceneManagement::GoToSceneButton>();
  go.OnPointerClick({});
  // The same handler shows that the second click started no new transition.
  EXPECT_EQ(SceneLoaderBase::GetTransitionHandler(), first);
}

TEST_F(ScreenHelpersTest, ARowBuiltInCodeTakesTaps) {
  const Ref<Object> row = CanvasConstructor::AddHorizontal(CanvasConstructor("Tool").BaseObject(), 80, 100);
  int taps = 0;
  CanvasConstructor::AddButton(row, "Count", {kForever, [&] { ++taps; }});
  Debug::AddDebugToggleToHiddenMenu(row);
  Step();
  TapOn("Button");
  EXPECT_EQ(taps, 1);
  // Two equal cells share the row, so the toggle's middle is at three quarters of the width. Flag
  // starts right of it and moves to the left when switched on; 0.01 is the tolerance.
  EXPECT_GT(ElementScreenRect(*Named("Flag"))->min.x, 0.74f * Screen::Size().x);
  TapOn("Toggle");
  EXPECT_TRUE(Debug::IsEnabled(QELDebug::Localization));
  EXPECT_LT(ElementScreenRect(*Named("Flag"))->max.x, 0.76f * Screen::Size().x);
}

}  // namespace
}  // namespace QEL
