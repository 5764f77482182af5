/*
 * Feeds presses, drags and hovers into a scene seen by a camera and checks which object is touched
 * and what it hears, in order. Most tests put a Toy in the middle of the view and compare its
 * string of words after each gesture; others ask Gestures directly. Pixels count up from the
 * bottom, 72 to a unit, so the toy's circle has a radius of 36 pixels.
 */
#include "engine/physics/touch.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

constexpr Vec2 kMiddle{640, 360};
constexpr Vec2 kCorner{10, 10};

class Toy final : public Component, public TouchListener {
 public:
  void OnPress(const Touch&) override { heard += "press "; }
  void OnDrag(const Touch& touch) override { draggedTo = touch.world; }
  void OnRelease(const Touch& touch) override { heard += touch.cancelled ? "cancel " : "release "; }
  void OnClick(const Touch&) override { heard += "click "; }
  void OnPointerEnter(const Touch&) override { heard += "enter "; }
  void OnPointerLeave(const Touch&) override { heard += "leave "; }

  // Empties the string as it is read, so each check sees only what came since the last one.
  std::string Heard() { return std::exchange(heard, {}); }

  std::string heard;
  Vec2 draggedTo{0};
};

class TouchTest : public test::AppTest {
 protected:
  Ref<Toy> OpenToy() {
    OpenScene("[{Camera: {}}, {name: Toy, CircleCollider: {}}]");
    return Named("Toy")->Add<Toy>();
  }
};

TEST_F(TouchTest, AToyHearsEachKindOfTouchEvenInAPause) {
  const Ref<Toy> toy = OpenToy();
  // A time scale of 0 holds for the rest of the test: touches must not depend on game time.
  Time::SetScale(0);
  Feed::Press(0, kMiddle);
  Release();
  EXPECT_EQ(toy->Heard(), "enter press click release leave ");

  // Leaving the shape does not end the touch: drags go on, 144 / 72 = 2 units out, and the release
  // still comes, but no click.
  Drag(kMiddle, kMiddle + Vec2(144, 0));
  EXPECT_EQ(toy->Heard(), "enter press leave release ");
  EXPECT_NEAR(toy->draggedTo.x, 2, 1e-3f);

  // A touch that began elsewhere enters and leaves, but never presses.
  Drag(kCorner, kMiddle);
  EXPECT_EQ(toy->Heard(), "enter leave ");

  // The mouse enters before it is pressed. Losing the focus cancels the press, so no click
  // follows.
  MoveTo(kMiddle, kMouse);
  Press(kMiddle, kMouse);
  App::SetFocus(false);
  Step();
  EXPECT_EQ(toy->Heard(), "enter press cancel leave ");
}

TEST_F(TouchTest, ARestingFingerBlocksNoTap) {
  const Ref<Toy> toy = OpenToy();
  Press(kCorner, 1);
  Press(kMiddle, 2);
  // The third finger takes the toy over: the second's press is cancelled, and the tap is heard
  // whole, without another enter.
  TapOn("Toy", 3);
  Release(2);
  EXPECT_EQ(toy->Heard(), "enter press cancel press click release leave ");
}

TEST_F(TouchTest, WhatIsDrawnInFrontIsTouched) {
  // In turn: order beats depth; with equal order the smaller z is in front; with all equal the
  // later object is. Colliders that are switched off or not tappable are passed over. A child's
  // sprite counts for its parent, while a group's own order, 1, hides the 9 inside it. A camera of
  // greater depth beats any order below it.
  const char* const cases[] = {
      "{name: Front, BoxCollider: {}, SpriteRenderer: {order: 1}}, {at: [0, 0, -1], BoxCollider: {}}",
      "{name: Front, at: [0, 0, -1], BoxCollider: {}}, {BoxCollider: {}}",
      "{BoxCollider: {}}, {name: Front, BoxCollider: {}}",
      "{name: Front, BoxCollider: {}}, {BoxCollider: {tappable: false}}, {BoxCollider: {enabled: false}}",
      "{name: Front, BoxCollider: {}, children: [{SpriteRenderer: {order: 2}}]},"
      "{SortingGroup: {order: 1}, children: [{BoxCollider: {}, SpriteRenderer: {order: 9}}]}",
      "{name: Front, at: [50, 0], layer: 5, BoxCollider: {}, Camera: {depth: 1, layers: 5, background: '#00000000'}},"
      "{BoxCollider: {}, SpriteRenderer: {order: 9}}",
  };
  for (const std::string objects : cases) {
    OpenScene("[{Camera: {}}, " + objects + "]");
    EXPECT_TRUE(Gestures::ObjectAt(kMiddle) == Named("Front")) << objects;
  }
}

TEST_F(TouchTest, GesturesNameTheTouchedObjectAndTheWayOfASwipe) {
  OpenToy();
  std::vector<std::string> heard;
  Gestures::OnTouchEnd().Add(
      {kForever, [&](const Touch& touch) { heard.emplace_back(touch.object ? "toy" : "none"); }});
  Gestures::OnSwipeEnd().Add({kForever, [&](SwipeDirection way) { heard.push_back(EnumName(way)); }});
  Drag(kMiddle, kMiddle + Vec2(10, 10));
  Drag(kMiddle, kMiddle + Vec2(200, -20));
  Drag(kMiddle, kMiddle + Vec2(-90, -100));
  Drag(kCorner, kCorner + Vec2(10, 100));
  // The first drag, 14 pixels long, is too short for a swipe. For the others the swipe is told
  // before the end of the touch, and the object is the one where the touch began, even if it ended
  // far outside.
  EXPECT_THAT(heard, ElementsAre("toy", "Right", "toy", "DownLeft", "toy", "Up", "none"));
}

}  // namespace
