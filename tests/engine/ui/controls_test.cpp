/*
 * Operates the ready-made controls with simulated fingers and keys on a screen of 1000 by 1000 and
 * checks what they hold and show. Each test builds its canvas from a few lines of YAML, where
 * fields such as onValueChanged name an object and the method to call on it. Input goes through
 * the pointer and key helpers, so hit testing and focus take part as well.
 */
#include "engine/input/feed.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/immediate_overlay.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "interface_test.h"

namespace engine {
namespace {

using InterfaceControls = test::InterfaceTest;

TEST_F(InterfaceControls, AGroupKeepsOneToggleOn) {
  OpenCanvas(
      {"{name: Choice, ToggleGroup: , CanvasGroup: , children: [{name: Lamp, active: false},"
       "{name: A, Toggle: {isOn: true, group: Choice, mark: Tick}, children: [{name: Tick}]},"
       "{name: B, at: [200, 0], Toggle: {group: Choice, onValueChanged: Lamp.SetActive}}]}"});
  Tap(Middle("B"));
  // The second tap would switch a lone toggle off, but the group keeps its chosen one on.
  Tap(Middle("B"));
  EXPECT_EQ(The<ToggleGroup>("Choice")->Chosen(), The<Toggle>("B"));
  EXPECT_TRUE(Named("Lamp")->IsActiveSelf());
  EXPECT_FALSE(Named("Tick")->IsActiveSelf());
  The<CanvasGroup>("Choice")->SetInteractable(false);
  Tap(Middle("A"));
  EXPECT_TRUE(The<Toggle>("B")->IsOn());
}

TEST_F(InterfaceControls, ASliderFollowsTheFingerWithinItsRange) {
  OpenCanvas(
      {"{name: Volume, RectTransform: {size: [400, 40]}, Slider: {max: 4, wholeNumbers: true, knob: Knob},"
       " children: [{name: Knob, Image: }]}"});
  // The slider spans 300 to 700, so 590 stands for 290 / 400 * 4 = 2.9. That rounds to 3, and the
  // knob moves to 300 + 400 * 3 / 4 = 600, not to the finger.
  Press({590, 500});
  EXPECT_EQ(The<Slider>("Volume")->Value(), 3);
  EXPECT_EQ(Middle("Knob"), Vec2(600, 500));
  // The finger is still down and far outside, and the value stops at the lower end.
  MoveTo({0, 0});
  EXPECT_EQ(The<Slider>("Volume")->Value(), 0);
}

TEST_F(InterfaceControls, AFieldTakesKeysOnlyWhileItHasTheFocus) {
  OpenCanvas(
      {"{name: Field, RectTransform: {size: [400, 80]}, InputField: Label,"
       " children: [{name: Label, RectTransform: Fill, Text: }]}"});
  const auto field = The<InputField>("Field");
  Tap({500, 500});
  Feed::Text("7да");
  Step();
  // Backspace must remove the whole last letter, which is two bytes in UTF-8.
  Strike(Key::Backspace);
  // A tap beside the field takes the focus away, so the next text goes nowhere.
  Tap({10, 10});
  Feed::Text("lost");
  Step();
  EXPECT_EQ(The<Text>("Label")->GetText(), "7д");

  std::string submitted;
  field->OnSubmit().Add({kForever, [&](const std::string& text) { submitted = text; }});
  field->SetDigitsOnly(true);
  field->SetSecret(true);
  Tap({500, 500});
  Feed::Text("x1");
  Strike(Key::Enter);
  // Neither the earlier "д" nor the new "x" is a digit, so 7 and 1 remain. The secret field shows
  // dots but submits the real text.
  EXPECT_EQ(submitted, "71");
  EXPECT_EQ(The<Text>("Label")->GetText(), "••");
}

TEST_F(InterfaceControls, AScrollViewTakesADragFromAButtonAndSettlesWithinItsEnds) {
  OpenCanvas(
      {"{name: View, RectTransform: {size: 400}, ScrollView: Content, children: ["
       "{name: Content, RectTransform: {anchor: FillTop, pivot: [0.5, 1], size: [0, 700]},"
       " Button: Content.SetActive(false)}]}"});
  // The content is 700 high in a view of 400, so it can scroll by 300. The finger moves it by just
  // 150, but quickly, and the momentum takes it to the end. The 50 sideways change nothing.
  Drag({500, 400}, {550, 550}, 0.1f);
  EXPECT_FALSE(The<Button>("Content")->IsPressed());
  Play(2);
  EXPECT_THAT(ScreenRect("Content"), test::Spans(300, 300, 700, 1000));
  // Half of the 300 puts the content's bottom at 150.
  The<ScrollView>("View")->SetScrolled({0, 0.5f});
  EXPECT_THAT(ScreenRect("Content"), test::Spans(300, 150, 700, 850));
  EXPECT_TRUE(Named("Content")->IsActiveSelf());
  Tap({500, 500});
  EXPECT_FALSE(Named("Content")->IsActiveSelf());
}

TEST_F(InterfaceControls, AJoystickObeysTheNewestFinger) {
  OpenCanvas(
      {"{name: Stick, RectTransform: {size: 200}, Joystick: {knob: Knob, reach: 1},"
       " children: [{name: Knob, Image: }]}"});
  const auto stick = The<Joystick>("Stick");
  // Five pixels of a radius of 100 are too little to count as a direction.
  Press({505, 500}, 1);
  EXPECT_EQ(stick->Direction(), Vec2(0));
  Press({550, 500}, 2);
  EXPECT_EQ(stick->Direction(), Vec2(0.5f, 0));
  MoveTo({500, 900}, 2);
  // The older finger still moves but no longer steers. The newer one is 400 away, and its
  // direction is cut to length 1.
  MoveTo({450, 500}, 1);
  EXPECT_EQ(stick->Direction(), Vec2(0, 1));
  EXPECT_EQ(Middle("Knob"), Vec2(500, 600));
  // Control does not fall back to the older finger, although it is still down.
  Release(2);
  EXPECT_EQ(stick->Direction(), Vec2(0));
  Play(0.2f);
  EXPECT_EQ(Middle("Knob"), Vec2(500, 500));
}

// Draws its controls and takes their answers in the same call, so whatever must last from one
// frame to the next is kept in the fields.
struct Tool final : ImmediateOverlay {
  bool open = false;
  float value = 0;
  Vec2 scrolled{0};

  void OnGui(Gui& gui) override {
    open = gui.Toggle({{0, 0}, {100, 50}}, open, "Open");
    if (!open) return;
    value = gui.Slider({{100, 0}, {300, 50}}, value, 0, 6);
    scrolled = gui.BeginScroll({{0, 400}, {1000, 600}}, scrolled, {1000, 300});
    // Closing waits until after EndScroll by setting the field alone, as a return here would leave
    // the scroll area open.
    if (gui.Button({{0, 0}, {1000, 300}})) open = false;
    gui.EndScroll();
  }
};

TEST_F(InterfaceControls, AnImmediateOverlayAnswersBeforeAnyCanvas) {
  OpenCanvas({"{name: Sheet, RectTransform: Fill, Button: .SetActive(false)}"});
  const Ref<Tool> tool = Object::Create("Tool")->Add<Tool>();
  Step();
  Tap(tool->GetGui().Find("Open")->Centre());
  // Overlay coordinates run down from the top, so screen height 975 is 25 in the overlay. The
  // slider spans 100 to 300, and 200 is its middle: 3 of 6.
  Tap({200, 975});
  EXPECT_EQ(tool->value, 3);
  // The area shows 200 of 300 units, so a drag of 160 stops at 100. It also crosses the closing
  // button, which must not take it for a click.
  Drag({500, 420}, {500, 580});
  EXPECT_EQ(tool->scrolled, Vec2(0, 100));
  EXPECT_TRUE(tool->open);
  Tap({500, 500});
  EXPECT_FALSE(tool->open);
  // The sheet behind fills the screen and switches itself off at a click, so it would betray any
  // tap that got through.
  EXPECT_TRUE(Named("Sheet")->IsActiveSelf());
}

}  // namespace
}  // namespace engine
