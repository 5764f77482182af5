/*
 * Follows simulated fingers and a mouse from a point on the screen to the element that answers.
 * One half of the tests asks which element is hit, given order, masks, padding and cameras; the
 * other checks the events and clicks that result when fingers rest, slip, overlap or lose their
 * target. Ear logs raw pointer events, while the fixture counts button clicks.
 */
#include "engine/input/feed.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_test.h"
#include "interface_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Sits on a parent in the test and so hears what its children leave untaken, in order of arrival.
struct Ear final : Component, PointerPressListener, PointerClickListener, PointerHoverListener {
  std::vector<std::string> heard;

  void OnPointerDown(const PointerEvent&) override { heard.emplace_back("down"); }
  void OnPointerUp(const PointerEvent&) override { heard.emplace_back("up"); }
  void OnPointerClick(const PointerEvent&) override { heard.emplace_back("click"); }
  void OnPointerEnter(const PointerEvent&) override { heard.emplace_back("enter"); }
  void OnPointerLeave(const PointerEvent&) override { heard.emplace_back("leave"); }
};

class InterfacePointer : public test::InterfaceTest {
 protected:
  void CountClicks(std::string_view name) {
    The<Button>(name)->OnClick().Add({kForever, [this] { ++clicks; }});
  }
  static std::string NameAt(Vec2 point) { return ElementAt(point) ? ElementAt(point)->Name() : "world"; }

  int clicks = 0;
};

TEST_F(InterfacePointer, EventsBubbleUntilAControlTakesThem) {
  OpenCanvas(
      {"{name: Panel, RectTransform: {size: 600}, Image: , children: [{name: Picture, Image: },"
       "{name: Off, at: [200, 0], Button: {interactable: false}}]}"});
  const Ref<Ear> ear = Named("Panel")->Add<Ear>();
  Tap(Middle("Picture"));
  // Taking the log with std::exchange empties it for the next gesture.
  EXPECT_THAT(std::exchange(ear->heard, {}), ElementsAre("enter", "down", "up", "click", "leave"));
  Tap(Middle("Off"));
  // A disabled button does nothing itself but still keeps the press from the panel. Hovering is
  // passed on regardless.
  EXPECT_THAT(std::exchange(ear->heard, {}), ElementsAre("enter", "leave"));
  Drag(Middle("Picture"), {10, 10});
  // A press that ends elsewhere still gets its "up", after "leave", but no click.
  EXPECT_THAT(std::exchange(ear->heard, {}), ElementsAre("enter", "down", "leave", "up"));
  MoveTo(Middle("Picture"), kMouse);
  MoveTo({10, 10}, kMouse);
  EXPECT_THAT(ear->heard, ElementsAre("enter", "leave"));
}

TEST_F(InterfacePointer, ARestingFingerBlocksNoTapAndASlipIsForgiven) {
  OpenCanvas({"{name: Go, Button: }"});
  CountClicks("Go");
  Press({480, 500}, 1);
  // The first finger is already holding the button, and the second one's tap counts all the same.
  Tap({520, 500}, 2);
  EXPECT_EQ(clicks, 1);
  Feed::Cancel(1);
  Drag({500, 500}, {800, 500});
  EXPECT_EQ(clicks, 1);
  // The button ends at 550. A release 20 pixels outside still clicks, while 800 above was too far.
  Drag({550, 500}, {570, 500});
  EXPECT_EQ(clicks, 2);
}

TEST_F(InterfacePointer, AButtonSquashesAtOnceAndSpringsBackEvenInAPause) {
  OpenCanvas({"{name: Go, scale: 2, Image: ui/buttons/play, Button: {pressedPicture: ui/buttons/ok}}"});
  // With the game's time stopped, the animation can only move on the real clock.
  Time::SetScale(0);
  const auto rect = The<RectTransform>("Go");
  Press({500, 500});
  EXPECT_LT(rect->Squash().y, 0.92f);
  EXPECT_EQ(The<Image>("Go")->ShownPicture()->ShortName(), "ok");
  Play(0.5f);
  Release();
  // The spring overshoots its normal size before it settles at exactly 1.
  EXPECT_TRUE(PlayUntil([&] { return rect->Squash().y > 1.02f; }, 0.3f));
  Play(1);
  EXPECT_EQ(rect->Squash(), Vec2(1));
  // The squash is kept apart from the object's scale, so a scale of 2 set by the scene survives.
  EXPECT_EQ(Named("Go")->LocalScale(), Vec2(2));
  EXPECT_EQ(The<Image>("Go")->ShownPicture()->ShortName(), "play");
}

TEST_F(InterfacePointer, AFingerLandsOnWhatIsInFront) {
  OpenCanvas(
      {"{name: Raised, at: [-300, 0], Canvas: {overrideSorting: true, order: 1}, Image: }",
       "{name: Sheet, RectTransform: FillMiddle, Image: , CanvasGroup: }", "{name: Left, Button: }",
       "{name: Right, at: [100, 0], Button: {hitPadding: 30}}",
       "{name: Window, at: [0, 300], RectTransform: , RectMask: , children: [{name: Cut, at: [50, 0], Image: }]}",
       "{name: Shrunk, at: [0, -300], scale: 0, Button: }", "{name: Words, at: [300, 300], Text: Hello}"});
  // At 540 the padding of Right, which starts at 520, overlaps Left, but an element's own area
  // wins over another's padding. At 670 the same padding beats the sheet behind. Cut reaches to
  // 600 and its mask only to 550, so 560 falls through. The shrunken button and the plain text
  // catch nothing.
  const std::pair<Vec2, std::string> cases[] = {{{200, 500}, "Raised"}, {{540, 500}, "Left"}, {{670, 500}, "Right"},
                                                {{700, 500}, "Sheet"},  {{540, 800}, "Cut"},  {{560, 800}, "world"},
                                                {{500, 200}, "world"},  {{800, 800}, "world"}};
  for (const auto& [point, name] : cases) EXPECT_EQ(NameAt(point), name) << point.x << " " << point.y;

  Press({700, 500});
  EXPECT_TRUE(Pointer::IsOnInterface());
  The<CanvasGroup>("Sheet")->SetBlocksTaps(false);
  EXPECT_FALSE(Input::IsInterfaceAt({700, 500}));
  // Raised has a canvas of its own and is silenced along with the outer one.
  The<Canvas>("Canvas")->SetPointerInput(false);
  EXPECT_EQ(NameAt({200, 500}), "world");
}

TEST_F(InterfacePointer, ACanvasInTheWorldIsTouchedThroughTheCamera) {
  OpenScene(R"(
- {name: Eye, at: [10, 0], Camera: {size: 5}}
- {name: Sign, at: [12, 0], scale: 0.01, rotation: 90, Canvas: World, children: [{name: Go, at: [300, 0], Button: }]})");
  CountClicks("Go");
  // Turned by 90 degrees and scaled by 0.01, the offset of 300 becomes 3 units upwards, so the
  // button is at (12, 3). With 100 pixels to a unit and the camera at 10, that is (700, 800) on
  // the screen.
  EXPECT_THAT(ScreenRect("Go"), test::Spans(650, 750, 750, 850));
  Tap({700, 800});
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfacePointer, AButtonMayVanishUnderAFingerOrByItsOwnClick) {
  OpenCanvas({"{name: Go, Button: .Destroy}", "{name: Hidden, at: [200, 0], Button: }"});
  CountClicks("Go");
  CountClicks("Hidden");
  Press(Middle("Hidden"), 1);
  // The press began on an element that is gone by the release, so no click may follow.
  Named("Hidden")->SetActive(false);
  Release(1);
  Press({500, 500}, 1);
  // This click destroys the button while the first finger still holds it. That finger's later move
  // and release must find nothing to act on, which leaves the count at 1.
  Tap({500, 500}, 2);
  MoveTo({505, 500}, 1);
  Release(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(InterfacePointer, AHoldEndsWithTheLastFingerOrWhenSwitchedOff) {
  OpenCanvas({"{name: Lamp, active: false}",
              "{name: Hold, HoldButton: {onPress: Lamp.SetActive(true), onRelease: Lamp.SetActive(false)}}"});
  Press({500, 500}, 1);
  Tap({500, 500}, 2);
  // Unlike a click, a hold survives the finger sliding off, and the second finger's release did
  // not end it.
  MoveTo({900, 900}, 1);
  EXPECT_TRUE(Named("Lamp")->IsActiveSelf());
  Release(1);
  EXPECT_FALSE(Named("Lamp")->IsActiveSelf());
  Press({500, 500});
  // Switching the button off counts as a release, or the lamp would stay lit with nobody left to
  // put it out.
  Named("Hold")->SetActive(false);
  EXPECT_FALSE(Named("Lamp")->IsActiveSelf());
}

}  // namespace
}  // namespace engine
