/*
 * Every gesture starts in BeginGesture, which ends the one before, then places and shows the
 * finger. From there a tap is just a looping clip, a following tap adds a target that Update
 * chases, and the drags are endless routines that alternate clips with tweens. Nothing ends a
 * gesture from within, so each runs until EndGesture stops its routines and tweens and drops the
 * target.
 */
#include "game/kit/mini_game/tutorial_script.h"

#include "engine/core/global.h"
#include "engine/tween/tweens.h"
#include "game/kit/helpers/published.h"

namespace Game {

using namespace engine;

namespace {

constexpr float kFollowSpeed = 10;
constexpr int kFollowingLayer = 9;
constexpr float kBackAndForthSeconds = 4;
constexpr float kSlideSeconds = 1.5f;

constexpr char kTap[] = "Tap";
constexpr char kPress[] = "Tap_Down";
constexpr char kHold[] = "Tap_Down_Idle";
constexpr char kLift[] = "Tap_Up";

}  // namespace

Ref<TutorialScript> TutorialScript::Instance() { return Published<TutorialScript>::Instance(); }

void TutorialScript::HideInstance() {
  if (const auto finger = Instance()) finger->Hide();
}

void TutorialScript::Describe(Fields& fields) {
  fields.Required("finger", m_Finger);
  fields.Action("Hide", this, &TutorialScript::Hide);
}

// The gestures play these clips by name, so a gesture that needs a new clip should add it here.
void TutorialScript::Validate() const { m_Finger->RequireClips({kTap, kPress, kHold, kLift}); }

void TutorialScript::Awake() { Published<TutorialScript>::PublishFirst(this); }

void TutorialScript::Update() {
  if (!_target || !m_Finger) return;
  // The step grows with the frame's time, so the speed is the same at any frame rate: a frame of
  // 0.02 seconds moves the finger by at most 0.2 units. It does not overshoot the target.
  Finger().SetPosition(MoveTowards(Finger().Position(), _target->Position(), kFollowSpeed * Time::Delta()));
}

void TutorialScript::Tap(Vec2 position, int sortingOrder, int layer, std::string_view sortingLayerName) {
  BeginGesture(position, sortingOrder, sortingLayerName);
  Finger().SetLayer(layer);
  m_Finger->SetAnimation(0, kTap, true);
}

void TutorialScript::MovingTap(Ref<Object> target, int sortingOrder, std::string_view sortingLayerName) {
  // With no target the call changes nothing, and a gesture already running goes on.
  if (!target) return;
  Tap(target->Position(), sortingOrder, kFollowingLayer, sortingLayerName);
  // This has to come after Tap, which clears the target on its way through EndGesture.
  _target = target;
}

void TutorialScript::TapAndMove(Vec2 tapPosition, float biasX, float biasY, int sortingOrder, int /*layer*/,
                                std::string_view sortingLayerName) {
  BeginGesture(tapPosition, sortingOrder, sortingLayerName);
  StartRoutine(DragBackAndForth(tapPosition, {biasX, biasY}));
}

void TutorialScript::TapMoveAndUp(Vec2 tapPosition, float biasX, float biasY, int sortingOrder, int /*layer*/,
                                  std::string_view sortingLayerName) {
  BeginGesture(tapPosition, sortingOrder, sortingLayerName);
  // The bias is relative to the tap: from (1, 1), a bias of (2, 0) slides to (3, 1).
  StartRoutine(SlideAndLift(tapPosition, tapPosition + Vec2(biasX, biasY)));
}

void TutorialScript::Hide() {
  // Ending the gesture first keeps a routine from playing another clip on the hidden finger.
  EndGesture();
  Finger().SetActive(false);
  m_Finger->SetEmptyAnimation(0);
}

// Both kinds of motion must stop: a routine left running would press again, and a tween left
// running would keep moving the finger under the next gesture.
void TutorialScript::EndGesture() {
  StopAllRoutines();
  Tweens::Of(Finger()).Kill();
  _target = nullptr;
}

void TutorialScript::BeginGesture(Vec2 position, int sortingOrder, std::string_view sortingLayerName) {
  EndGesture();
  Finger().SetPosition(position);
  Finger().SetDepth(0);
  Finger().SetActive(true);
  m_Finger->SetOrder(sortingOrder);
  m_Finger->SetSortingLayer(sortingLayerName);
}

// The name is taken by value, so the routine holds its own copy for as long as it runs. The wait
// lasts as long as the clip, so a caller's next step starts when the clip is over.
Routine TutorialScript::PlayOnce(std::string clip) {
  m_Finger->SetAnimation(0, clip, false);
  co_await Seconds(m_Finger->ClipLength(clip));
}

Routine TutorialScript::PressAt(Vec2 position) {
  // The loops come back here with the finger where the last move left it, so each round first
  // jumps back to its start.
  Finger().SetPosition(position);
  co_await PlayOnce(kPress);
  // The hold loops on after this routine ends, and so shows while the caller moves the finger.
  m_Finger->SetAnimation(0, kHold, true);
}

Routine TutorialScript::DragBackAndForth(Vec2 middle, Vec2 bias) {
  while (true) {
    co_await PressAt(middle);
    // Around a middle of (0, 0), a bias of (1, 0) visits x = 1, -1, 1, -1 and 1. The 4 seconds
    // cover the whole path, not each leg.
    const std::vector<Vec2> path{middle + bias, middle - bias, middle + bias, middle - bias, middle + bias};
    co_await MoveAlong(Finger(), path, kBackAndForthSeconds).SetEase(Ease::Linear);
    // A bias of (-2, 0) sets off to the left in the first round and to the right in later ones.
    bias = glm::abs(bias);
  }
}

Routine TutorialScript::SlideAndLift(Vec2 from, Vec2 to) {
  while (true) {
    co_await PressAt(from);
    // Awaiting the tween holds back the lift until the finger has arrived.
    co_await MoveTo(Finger(), to, kSlideSeconds).SetEase(Ease::Linear);
    co_await PlayOnce(kLift);
  }
}

}  // namespace Game
