/*
 * Builds one long hint from three sets of markers and steers it by touch and keyboard. `Awake`
 * sets up the pool of hands, builds the gestures and starts them; from then on the hint's update
 * callback runs `ReadControls`. The endless gestures go on until `NextStep` completes them.
 */
#include "game/kit/finger_hints/demo.h"

#include "engine/input/input.h"
#include "game/kit/finger_hints/finger_manager.h"

using namespace engine;

namespace QEL_Tutorials {
namespace {

constexpr int kPasses = 1000;
constexpr float kDragSeconds = 1.5f;

template <class Gesture>
Gesture Endless(Gesture gesture) {
  // Keeps the gesture's own type, by which the hint's constructor copies it.
  return gesture.SetLoops(kEndless);
}

}  // namespace

void Test::Describe(Fields& fields) {
  fields.Required("array", _array);
  fields.Required("array2", _array2);
  fields.Required("array3", _array3);
}

void Test::Awake() {
  using enum Directions;
  const auto& [left, middle, right] = _array;
  const std::vector<Spot> dragPath(_array2.begin(), _array2.end());
  const std::vector<Spot> dropPath(_array3.begin(), _array3.end());

  // Must come before the hint is built, since the hint's constructor claims a hand and gets none
  // without the template.
  FingerManager::Init();
  // clang-format off
  _finger.emplace(
      Endless(Tap(left)), Endless(Tap(middle, true)), Endless(DoubleTap(right)),
      Endless(Point(middle, Up)), Endless(Point(middle, Down)), Endless(Point(left, Left)), Endless(Point(right, Right)),
      Endless(Swipe(middle, Up)), Endless(Swipe(middle, Down)), Endless(Swipe(left, Left)), Endless(Swipe(right, Right)),
      Swipe(left, right), Swipe(right, left),
      Drag(left, right, kDragSeconds).SetLoops(kEndless, LoopType::Yoyo),
      Endless(Drag(dragPath, kDragSeconds, PathType::CatmullRom)),
      DragNDrop(left, right, kDragSeconds).SetLoops(2), Endless(DragNDrop(dropPath, kDragSeconds)),
      Endless(Twist(middle, RotationType::ClockWise)), Endless(Twist(middle, RotationType::CounterClockWise)),
      Endless(Shake(middle)), Wipe(left), Endless(Wipe(right)));
  // clang-format on
  _finger->SetLoops(kPasses).OnUpdate({this, &Test::ReadControls}).Play();
}

void Test::ReadControls() {
  if (!_finger) return;
  const bool pressed = Pointer::WentDown();
  // Tested first because the second finger's press also sets `pressed` and would otherwise hide or
  // show the hand.
  if (Input::WentDown(Key::Space) || (pressed && Input::Fingers().size() > 1)) {
    _finger->NextStep();
  } else if (pressed && _finger->IsPlaying()) {
    _finger->Hide();
  } else if (pressed) {
    _finger->Show();
  }
}

}  // namespace QEL_Tutorials
