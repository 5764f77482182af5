/*
 * Moves a character towards a target point and polls its voice. Every `Walk` goes through `Head`,
 * which sets the target and `walkNow`; `Update` then steps position and scale, takes the next
 * queued point on arrival, and calls `OnArrive` once the queue is empty. Speech runs apart from
 * this: `soundHash` is 0 when no line is under way, and the talk methods start a line only then.
 */
#include "games/volleyball-springboard/kit/player_controller.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"

namespace TwinKit {

using namespace engine;

namespace {

constexpr float kStepsVolume = 0.5f;
constexpr float kFacingLeft = 180;

}  // namespace

void PlayerController::Describe(Fields& fields) {
  fields.Required("playerType", playerType);
  fields.Optional("walkSpeed", walkSpeed);
  fields.Optional("isWalkSound", isWalkSound);
  fields.Optional("walkSoundType", curWalkSoundType);
  fields.Optional("walkAnimType", currentWalkAnimType);
}

void PlayerController::Start() {
  defaultPlayerSize = GetObject().LocalScale();
  targetPlayerSize = defaultPlayerSize;
  walkSrc = GetObject().Add<AudioSource>();
  walkSrc->SetVolume(kStepsVolume);
}

void PlayerController::Head(Vec2 point, Vec2 size, float distanceForScale) {
  targetPosition = point;
  targetPlayerSize = size;
  distanseForScale = distanceForScale;
  AutoSetDirection(point.x, point.y);
  // A new walk drops the old queue, so further points have to be added after the `Walk` that they
  // follow.
  list_WalkQueue.clear();
  walkNow = true;
  OnWalkStart();
}

void PlayerController::Walk(std::string_view pointName) {
  const auto point = Stage::Find(pointName);
  if (!point) {
    Log::Warning("{} has no '{}' to walk to", GetObject().Name(), pointName);
    return;
  }
  Head(point->Position(), defaultPlayerSize, 0);
}

void PlayerController::Walk(std::string_view pointName, float targetScale) {
  const auto point = Stage::Find(pointName);
  if (!point) {
    Log::Warning("{} has no '{}' to walk to", GetObject().Name(), pointName);
    return;
  }
  // The distance sets the pace of growth: over 9 units the scale moves by 1/9 a second.
  // `targetScale` is a share of the size taken in `Start`, not of the present one, so repeated
  // calls do not compound.
  Head(point->Position(), defaultPlayerSize * targetScale, glm::distance(GetObject().Position(), point->Position()));
}

void PlayerController::Walk(Vec2 point) { Head(point, defaultPlayerSize, 0); }

void PlayerController::Walk(float dx, float dy) { Head(GetObject().Position() + Vec2(dx, dy), defaultPlayerSize, 0); }

void PlayerController::WalkAddQueue(std::string_view pointName) {
  const auto point = Stage::Find(pointName);
  if (!point) {
    Log::Warning("{} has no '{}' to walk on to", GetObject().Name(), pointName);
    return;
  }
  list_WalkQueue.push_back({point->Position(), std::string(pointName)});
}

void PlayerController::WalkStop(WalkDirection direction) {
  SetDirection(direction);
  walkNow = false;
  OnWalkStop();
}

void PlayerController::AutoSetDirection(float x, float /*y*/) {
  // A point straight above or below turns the character left, since x has to be strictly greater.
  SetDirection(x > GetObject().Position().x ? WalkDirection::right : WalkDirection::left);
}

void PlayerController::SetDirection(WalkDirection direction) {
  Object& object = GetObject();
  switch (direction) {
    case WalkDirection::left:
      object.SetLocalTilt({0, kFacingLeft});
      break;
    case WalkDirection::right:
      object.SetLocalTilt({0, 0});
      break;
    case WalkDirection::inverse:
      object.SetLocalTilt({0, FacesLeft() ? 0 : kFacingLeft});
      break;
    case WalkDirection::none:
      break;
  }
}

bool PlayerController::FacesLeft() const { return GetObject().LocalTilt().y != 0; }

void PlayerController::Update() {
  if (!walkNow) return;
  Object& object = GetObject();
  const float delta = Time::Delta();
  object.SetPosition(MoveTowards(object.Position(), targetPosition, walkSpeed * delta));
  object.SetDepth(0);
  // With no distance to grow over, the size is reached at once; so too in a pause, where the step would be 0 / 0.
  object.SetLocalScale(distanseForScale > 0
                           ? MoveTowards(object.LocalScale(), targetPlayerSize, delta / distanseForScale)
                           : targetPlayerSize);
  OnWalkFrame();

  // A clip that has run out is started again, so the steps repeat for as long as the walk lasts.
  if (isWalkSound && Switches::IsSound() && walkSrc && !walkSrc->IsPlaying()) {
    if (const auto steps = QEL::AudioController::GetSound(EnumName(curWalkSoundType))) {
      walkSrc->SetClip(steps);
      walkSrc->Play();
    }
  }

  // With an arrival distance of 0 the first test holds even on the target, so the exact match is
  // what lets the walk end.
  if (glm::distance(object.Position(), targetPosition) >= ArrivalDistance() &&
      !(ArrivalDistance() == 0 && object.Position() == targetPosition))
    return;
  if (!list_WalkQueue.empty()) {
    // Only the point changes here: the target size and the pace of growth stay those of the last
    // `Head`.
    targetPosition = list_WalkQueue.front().targetPosition;
    AutoSetDirection(targetPosition.x, targetPosition.y);
    list_WalkQueue.erase(list_WalkQueue.begin());
    return;
  }
  walkNow = false;
  if (walkSrc && walkSrc->IsPlaying()) walkSrc->Stop();
  OnArrive();
}

// The name counts only on the call that starts a line; later calls poll that line. Once false is
// answered `soundHash` is 0 again, so one more call would start a line anew.
bool PlayerController::Talk(std::string_view clipName, bool /*isStrongNameEqual*/) {
  if (soundHash == 0) {
    StopVoices();
    soundHash = PlayAtOnce(clipName);
    amITalkingSomethingNow = true;
  }
  return PollVoice();
}

bool PlayerController::TalkDelayed_RandomPhrase(const std::vector<std::string>& clipName, bool /*isStrongNameEqual*/) {
  // Drawing only at 0 keeps one pick for the whole line instead of a new one at each poll.
  if (soundHash == 0) soundHash = PlayRandomAtOnce(clipName);
  return PollVoice();
}

bool PlayerController::PollVoice() {
  if (soundHash != 0 && IsVoiceOn(soundHash)) {
    Mouth(true);
    return true;
  }
  Mouth(false);
  soundHash = 0;
  return false;
}

void PlayerController::StopTalking() {
  StopVoices();
  Mouth(false);
  soundHash = 0;
  amITalkingSomethingNow = false;
}

}  // namespace TwinKit
