/*
 * Moves the customer and plays its clips on two tracks, the body and the arm, so the raised paw
 * lasts while the body changes. Walks end in `Walk`, which raises `_onMoveEnd`; the other motions
 * end in `OnClipComplete`, which sorts the finished clip by name and raises the matching event.
 * `_isBlockIdle` keeps a finished idle from replacing a reaction.
 */
#include "games/beach-pool/ice-cream/ice_creame_client.h"

#include "engine/tween/tweens.h"
#include "game/kit/ambience/visitor.h"

namespace GameIceCreame {

using namespace engine;

namespace {

constexpr int kBodyTrack = 0;
constexpr int kArmTrack = 1;
constexpr float kSettleSeconds = 0.05f;

// Places in the lists of `CharactersData`.
constexpr int kWaitingIdle = 0;
constexpr int kPleasedIdle = 1;
constexpr int kHappyWalk = 0;
constexpr int kSadWalk = 1;
constexpr int kArrivingWalk = 2;

}  // namespace

void IceCreameClient::Describe(Fields& fields) {
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Required("data", _data);
  fields.Required("hand", _hand);
  fields.Required("handUp", _handUp);
}

void IceCreameClient::Validate() const {
  // `HandUpClip` takes the front for happy and the back for sad, so the order in the list matters.
  if (_handUp.size() != 2) throw std::runtime_error("'handUp' needs a happy clip and a sad one");
  _skeletonAnimation->RequireClips(_handUp);
}

void IceCreameClient::Awake() { _skeletonAnimation->OnComplete().Add({this, &IceCreameClient::OnClipComplete}); }

void IceCreameClient::Initialize(const Object& point) {
  GetObject().SetPosition(point.Position());
  _skeletonAnimation->SetSkin(_data->GetRandomSkin(Skin()));
  _skeletonAnimation->SetSlotsToSetupPose();
  _skeletonAnimation->SetEmptyAnimation(kBodyTrack);
  // `HandUp` leaves its clip on this track and nothing else in this class clears it, so without
  // this line the next customer could arrive with the paw still raised.
  _skeletonAnimation->SetEmptyAnimation(kArmTrack);
}

void IceCreameClient::Move(const Object& point, float duration, Action onComplete) {
  StartRoutine(Walk(_data->GetWalkAnimation(kArrivingWalk), point.Position(), duration, std::move(onComplete)));
}

void IceCreameClient::Move(bool isHappy, const Object& point, float duration) {
  StartRoutine(Walk(_data->GetWalkAnimation(isHappy ? kHappyWalk : kSadWalk), point.Position(), duration, {}));
}

// The clip and the action are taken by value because the routine outlives the call that starts it.
Routine IceCreameClient::Walk(std::string clip, Vec2 goal, float duration, Action onComplete) {
  Object& body = GetObject();
  const Vec2 way = goal - body.Position();
  const Vec2 scale = body.LocalScale();
  // Only the sign of x changes: a scale of -1 and a way of +4 give 1, so the size is kept and the
  // picture is mirrored for walks to the left.
  body.SetLocalScale({std::copysign(scale.x, way.x), scale.y});

  _skeletonAnimation->SetAnimation(kBodyTrack, clip, true);
  // Six units in 1.5 seconds give a speed of 4; the duration must not be zero.
  Game::Ambience::MatchStride(*_skeletonAnimation, glm::length(way) / duration);
  co_await MoveTo(body, goal, duration).SetEase(Ease::Linear);

  _onMoveEnd.Raise();
  onComplete();
}

void IceCreameClient::Idle() {
  _skeletonAnimation->SetAnimation(kBodyTrack, _data->GetIdleAnimation(kWaitingIdle), true);
}

void IceCreameClient::RandomIdle() { _skeletonAnimation->SetAnimation(kBodyTrack, _data->GetRandomIdle(), true); }

void IceCreameClient::React(const std::string& clip) {
  _isBlockIdle = true;
  _skeletonAnimation->SetAnimation(kBodyTrack, clip, false);
}

void IceCreameClient::HandUp(bool isHappy) { _skeletonAnimation->SetAnimation(kArmTrack, HandUpClip(isHappy), false); }

void IceCreameClient::OnClipComplete(std::string_view clip) {
  if (_data->SadIndexOf(clip) >= 0) {
    _isBlockIdle = false;
    _onSadEnd.Raise();
  } else if (_data->HappyIndexOf(clip) >= 0) {
    _isBlockIdle = false;
    _skeletonAnimation->SetEmptyAnimation(kBodyTrack, kSettleSeconds);
    _skeletonAnimation->AddAnimation(kBodyTrack, _data->GetIdleAnimation(kPleasedIdle), true, kSettleSeconds);
    _onHappyEnd.Raise();
  } else if (clip == HandUpClip(true) || clip == HandUpClip(false)) {
    _onHandUpEnd.Raise();
  } else if (_data->IdleIndexOf(clip) >= 0 && !_isBlockIdle) {
    RandomIdle();
  }
}

}  // namespace GameIceCreame
