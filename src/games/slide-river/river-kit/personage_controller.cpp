/*
 * Plays a character's motions through its animator and ties them to moves and spoken lines. Most
 * motions go through PlayAnimation, which starts a state and answers the length of its clip, so
 * that callers can wait for it. Moves are tweens whose callbacks switch between walking and
 * standing. Speech takes its timing from the sound: Talk replaces the whole motion for that time,
 * while Speak only raises a flag on the animator.
 */
#include "games/slide-river/river-kit/personage_controller.h"

#include "framework/audio/audio_controller.h"
#include "games/slide-river/river-kit/timing.h"

namespace DownhillAlongTheRiver {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kLongestStartDelay = 0.3f;
constexpr float kFadeShare = 0.5f;      // of the state that is left
constexpr float kTalkFadeShare = 0.2f;  // likewise, on the talking layer
// Seconds to wait when a line can not be played. Talk and Speak then still run through to their
// end instead of needing a case of their own.
constexpr float kUnplayableLine = 0.1f;
constexpr int kTalkLayer = 1;

}  // namespace

PersonageController::PersonageController() {
  // The names are looked up in the animator as they are spelled here, so a change has to be made
  // on both sides. A new motion needs a row too, since StateName throws for one that is not in the
  // table.
  const std::pair<BaseAnimation, const char*> table[] = {
      {BaseAnimation::IDLE, "Idle2"},
      {BaseAnimation::IDLE_TALK, "idle_talk"},
      {BaseAnimation::WALK, "walk"},
      {BaseAnimation::JUMP, "jump"},
      {BaseAnimation::RUN, "run"},
      {BaseAnimation::HAND_WAVE, "HandWave"},
      {BaseAnimation::EAT, "Eat"},
      {BaseAnimation::GRUMBLES_BELLY, "grumbles_belly"},
      {BaseAnimation::SIT_DOWN, "sit_down"},
      {BaseAnimation::SNOWBOARD, "snowboard"},
      {BaseAnimation::SNOWBOARD_JUMP, "snowboard_jamp"},
      {BaseAnimation::POMPA, "pompa"},
      {BaseAnimation::POMPA_IDLE, "pompa_idel"},
      {BaseAnimation::IDLE_TRIP_OVER, "idel_trip_over"},
      {BaseAnimation::TRIP_OVER, "trip_over"},
      {BaseAnimation::SPLASH_DRAMATICS, "splash_dramatics"},
      {BaseAnimation::BOATING, "boating"},
      {BaseAnimation::SPLASH_NONCHALANT, "splash_nonchalant"},
      {BaseAnimation::BATHE, "bathe"},
      {BaseAnimation::JOY, "joy"},
      {BaseAnimation::LAUGH, "laugh"},
      {BaseAnimation::PUSH, "push"},
      {BaseAnimation::LONG_JUMP, "long jump"},
      {BaseAnimation::IDLE0, "Idle_0"},
  };
  for (const auto& [animation, state] : table) dictionaryOfAnimation.emplace(animation, state);
}

void PersonageController::Describe(Fields& fields) { fields.Optional("typePersonage", typePersonage); }

void PersonageController::Awake() {
  _animator = Get<engine::Animator>();
  _meshRenderer = Get<Renderer>();
  _skeletonAnimation = Get<engine::SkeletonAnimation>();
}

// Motions

float PersonageController::PlayAnimation(std::string_view animationName, bool isDelay) {
  // Covers a call that comes before Awake has fetched the animator.
  if (!_animator) _animator = Get<engine::Animator>();
  // With no such state there is nothing to play, and the clip's length is what the caller is told it lacks.
  if (!_animator->HasState(animationName)) Extension::GetClipLength(*_animator, animationName);
  // A fade still waiting from an earlier call would otherwise start up to 0.3 s later and replace
  // the motion asked for now.
  _tweenAnimationDelay.Kill();
  if (isDelay) {
    // The name is copied into a string because the text behind the view may be gone when the
    // delayed call runs. The fade's length is worked out only then, from the state playing at that
    // moment: 2 s long gives a fade of 1 s.
    const auto fadeIn = [this, state = std::string(animationName)] {
      _animator->CrossFade(state, kFadeShare * _animator->StateLength());
    };
    _tweenAnimationDelay = DelayedCall(Random().Range(0.f, kLongestStartDelay), {this, fadeIn}).SetOwner(this);
  } else {
    _animator->Play(animationName);
  }
  // The random wait is not part of this length, so a delayed motion can end later than the answer
  // suggests.
  return Extension::GetClipLength(*_animator, animationName);
}

void PersonageController::PlaySAnimation(std::string_view animation) { _animator->Play(animation); }

Tween PersonageController::PlayAnimationWithOnComplite(BaseAnimation animation, bool /*isDelay*/) {
  return Timer(this, PlayAnimation(animation));
}

// Moves

Tween PersonageController::MoveTo(float time, Vec3 to, Ease ease) {
  // Holds the latest move only, which is the one that PauseMoveTo and PlayMoveTo act on.
  _tweenMoveTo = engine::MoveTo(&GetObject(), to, time).SetEase(ease);
  return _tweenMoveTo;
}

Tween PersonageController::MoveTo(float time, float x, float y, Ease ease) {
  // Both motions use the delayed start, so when two callbacks come close together, such as
  // complete and then kill, the later one replaces the pending fade of the first.
  const Action walk{this, [this] { PlayAnimation(ANIMATION_MOVE, true); }};
  const Action stand{this, [this] { PlayAnimation(ANIMATION_IDLE, true); }};
  return MoveTo(time, Vec3(x, y, 0), ease).OnStart(walk).OnPlay(walk).OnPause(stand).OnComplete(stand).OnKill(stand);
}

Tween PersonageController::MoveToWay(float time, const std::vector<Vec3>& way, bool /*isIgnorePause*/,
                                     bool isIgnorePlay) {
  const Action walk{this, [this] { PlayAnimation(ANIMATION_MOVE, true); }};
  // Resuming starts the walk at once, without the random wait. With isIgnorePlay it leaves the
  // current motion alone.
  const Action walkNow{this, [this, isIgnorePlay] {
                         if (!isIgnorePlay) PlayAnimation(ANIMATION_MOVE);
                       }};
  const Action stand{this, [this] { PlayAnimation(ANIMATION_IDLE, true); }};
  TweenMoveToWay = MoveAlong(&GetObject(), way, time, PathType::Linear)
                       .SetEase(Ease::Linear)
                       .SetClock(Clock::Game)
                       .OnStart(walk)
                       .OnPlay(walkNow)
                       .OnKill(stand);
  return TweenMoveToWay;
}

void PersonageController::MoveTo(Ref<PersonageController> personage, Vec3 to, float time, BaseAnimation startAnimation,
                                 BaseAnimation endAnimation, Action action) {
  // The end motion starts before the action, so an action that plays a motion of its own has the
  // last word. An empty action is skipped.
  const auto arrive = [personage, endAnimation, action = std::move(action)] {
    personage->PlayAnimation(endAnimation);
    if (action) action();
  };
  engine::MoveTo(&personage->GetObject(), to, time)
      .SetEase(Ease::Linear)
      .OnStart({personage, [personage, startAnimation] { personage->PlayAnimation(startAnimation); }})
      .OnComplete({personage, arrive});
}

// Adds half a turn to the y tilt and keeps the x tilt, so a second call makes 360 degrees and the
// character faces as before.
void PersonageController::Rotate() {
  const Vec2 tilt = GetObject().LocalTilt();
  GetObject().SetLocalTilt({tilt.x, tilt.y + 180});
}

void PersonageController::ChangeSortingLayer(int order) { _meshRenderer->SetOrder(order); }
void PersonageController::ChangeSortingLayer(std::string_view layerName) { _meshRenderer->SetSortingLayer(layerName); }

// Speech

float PersonageController::SayLine(std::string_view audioName) {
  const auto line = AudioController::PlaySound(audioName, QEL::StreamGroup::FX, 1, false);
  return line ? line.TimeLeft() : kUnplayableLine;
}

Tween PersonageController::Talk(std::string_view audioName, BaseAnimation afterAnimation, float /*delay*/) {
  PlayAnimation(BaseAnimation::IDLE_TALK);
  // The wait lasts as long as the line, not the talking clip: a line of 3 s leads to
  // afterAnimation after 3 s.
  return DC::WaitT(this, SayLine(audioName), {this, [this, afterAnimation] { PlayAnimation(afterAnimation); }});
}

float PersonageController::Speak(std::string_view audioName) {
  // Drops the stop that an earlier line has pending. If a 4 s line is followed after 3 s by one of
  // 5 s, the old stop would turn "isTalk" off 1 s into the new line.
  CancelCalls({this, &PersonageController::StopSpeakInvoke});
  const float length = SayLine(audioName);
  _animator->SetBool("isTalk", true);
  CallAfter(length, {this, &PersonageController::StopSpeakInvoke});
  return length;
}

void PersonageController::StopSpeak() {
  // Only the talking layer fades, over a fifth of its current state's length, so the motion on the
  // base layer goes on.
  _animator->CrossFade("default", kTalkFadeShare * _animator->StateLength(kTalkLayer), kTalkLayer);
}

void PersonageController::DisableSpineSlot(std::string_view slotPath) {
  // A character may have no skeleton animation, and then the call only writes to the log.
  if (!_skeletonAnimation) {
    Log::Info("null");
    return;
  }
  _skeletonAnimation->SetAttachment(slotPath, "");
}

}  // namespace DownhillAlongTheRiver
