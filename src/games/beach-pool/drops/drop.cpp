/*
 * Takes a drop of juice from swelling to catch or splash and reports it through three global
 * events. The end of the forming clip starts the fall or leaves the drop hanging for the hint;
 * Update then moves it down until the glass or the table stops it. Events go out only while
 * isActive is set. Manager starts its next drip on DropFell, so an active drop has to reach that
 * event for play to go on.
 */
#include "games/beach-pool/drops/drop.h"

#include "engine/core/global.h"
#include "engine/core/time.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/drops/hand.h"
#include "games/beach-pool/drops/manager.h"

namespace Cafe {

using namespace engine;
using Game::DataScript;
using QEL::AudioController;

namespace {

constexpr char kDripSound[] = "fx-12";
constexpr char kForming[] = "Forming";
constexpr char kFalling[] = "Falling";
constexpr char kHit[] = "Hit";
constexpr char kStartState[] = "StartState";

/// The finger taps just under the hanging drop, where the bottle still takes a tap: its collider reaches half a unit
/// lower.
constexpr float kFingerBelowDrop = 0.6f;
constexpr int kFingerOrder = 25;

// Global keeps one object per type, so a bare Event<> would be shared with any other code that
// asks for one.
struct TableSplashes {
  Event<> event;
};

}  // namespace

Event<Ref<Drop>>& Drop::DropFell() { return Global<Event<Ref<Drop>>>(); }
Event<>& Drop::DropFellTable() { return Global<TableSplashes>().event; }
Event<bool>& Drop::DropFellGlass() { return Global<Event<bool>>(); }

void Drop::Describe(Fields& fields) {
  fields.Required("dropPosition", dropPosition);
  fields.Required("dropAnimation", dropAnimation);
}

void Drop::Validate() const { dropAnimation->RequireClips({kForming, kFalling, kHit, kStartState}); }

void Drop::OnEnable() {
  Hand::HandPositionEvent().Add({this, &Drop::SetHandPosition});
  dropAnimation->OnComplete().Add({this, &Drop::OnAnimationComplete});
}

void Drop::OnDisable() {
  Hand::HandPositionEvent().Remove({this, &Drop::SetHandPosition});
  dropAnimation->OnComplete().Remove({this, &Drop::OnAnimationComplete});
}

void Drop::OnDestroy() {
  // The store outlives the scene: a hanging drop must not be waited on by the next visit.
  if (const auto store = DataScript::Instance(); store && store->currentDrop.Get() == this)
    store->currentDrop = nullptr;
}

// Manager::Start must have stored the two heights by now: they are 0 until then.
void Drop::Start() {
  isActive = false;
  startPosition = GetObject().Position();
  target = {startPosition.x, Manager::RangeTable()};
  interceptionArea = Manager::InterceptionArea();
  _started = true;
}

void Drop::Activate() {
  if (falling || _hanging || dropAnimation->AnimationName() != kStartState) BackToStart();
  isActive = true;
}

void Drop::Deactivate() {
  isActive = false;
  BackToStart();
}

void Drop::AnimationDrop() {
  speedFallingDrop = kDemonstrationFallSpeed;
  dropAnimation->SetAnimation(0, kForming, false);
}

// The first argument is a rate, not a time: at 2, a forming clip of 1 second lasts 0.5.
void Drop::StartFalling(float timeFormingDrop, float speed) {
  dropAnimation->SetTimeScale(timeFormingDrop);
  speedFallingDrop = speed;
  dropAnimation->SetAnimation(0, kForming, false);
}

void Drop::Continue() {
  _hanging = false;
  Fall();
}

void Drop::SetHandPosition(ObjectPosition position) { aboveGlass = position == dropPosition; }

void Drop::OnAnimationComplete(std::string_view clip) {
  if (clip == kForming) {
    const auto store = DataScript::Instance();
    if (store && !store->isCafeTutorial && isActive) {
      _hanging = true;
      store->currentDrop = this;
      if (const auto finger = Game::TutorialScript::Instance())
        finger->Tap({startPosition.x, startPosition.y - kFingerBelowDrop}, kFingerOrder, 0, "Default");
      // Leaves before the sound and the fall; Hand::ContinueTutorial supplies both after the tap.
      return;
    }
    AudioController::PlaySound(kDripSound);
    Fall();
  } else if (clip == kHit) {
    dropAnimation->SetAnimation(0, kStartState, false);
    if (isActive) DropFell().Raise(this);
  } else if (clip == kStartState) {
    GetObject().SetPosition(startPosition);
  }
}

void Drop::Fall() {
  dropAnimation->SetTimeScale(1);
  dropAnimation->SetAnimation(0, kFalling, true);
  falling = true;
}

void Drop::BackToStart() {
  falling = false;
  _hanging = false;
  dropAnimation->SetTimeScale(1);
  dropAnimation->SetAnimation(0, kStartState, false);
  // Before Start has run, startPosition is still zero and would send the drop to the origin.
  if (_started) GetObject().SetPosition(startPosition);
}

void Drop::Update() {
  if (!falling) return;
  Vec2 place = GetObject().Position();
  const float step = speedFallingDrop * Time::Delta();
  const Vec2 toTarget = target - place;
  const float left = glm::length(toTarget);
  // Landing exactly on the target keeps the comparison below true: with speed 2 and a frame of 0.1
  // seconds the step is 0.2, so the last 0.15 is covered whole. It also avoids dividing by zero.
  place = left <= step ? target : place + toTarget / left * step;
  GetObject().SetPosition(place);

  // Checked in each frame below the line, so a glass that arrives late still catches, and the
  // catch wins when both endings hold.
  if (place.y <= interceptionArea && aboveGlass) {
    falling = false;
    dropAnimation->SetAnimation(0, kStartState, false);
    if (isActive) {
      // This comes first because Manager notes the landed drop here and needs it to tint the glass
      // on the next event.
      DropFell().Raise(this);
      DropFellGlass().Raise(true);
    }
  } else if (place == target) {
    falling = false;
    dropAnimation->SetAnimation(0, kHit, false);
    if (isActive) DropFellTable().Raise();
  }
}

}  // namespace Cafe
