/*
 * Plays out one animal's part: walking, standing, jumping, floating and leaving, with the clips
 * and sounds for each. Whatever moves it goes through Begin, which ends the deed before, and
 * starts with Walk, which paces the steps by the distance. The caller gets a handle to await,
 * while Complain, Giggle and the cloud act at once. WalkTo should come before Complain, as it
 * stores the idle clip that Complain returns to.
 */
#include "games/beach-pool/small-pool/small_pool_character.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "game/kit/characters/character_appearence_loader.h"

namespace SmallPool {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr char kWalkClip[] = "RescueTowerAndSmallPoolWalk";
constexpr char kJumpClip[] = "RescueTowerAndSmallPoolJump";
constexpr char kFloatClip[] = "RescueTowerAndSmallPoolIdleInPool2";
constexpr char kComplainClip[] = "shake-head";
constexpr char kSadFaceClip[] = "sad-face";
constexpr char kGiggleClip[] = "giggle";
constexpr int kFaceTrack = 1;
constexpr int kGiggleTrack = 2;
constexpr float kGiggleSeconds = 1.1f;

// The art looks left as drawn; a negative x scale mirrors it.
constexpr Vec2 kFacingLeft{2, 2};
constexpr Vec2 kFacingRight{-2, 2};

constexpr float kWalkToEdgeSeconds = 2;
constexpr float kJumpSeconds = 1.4f;
constexpr float kLeaveSeconds = 2;
constexpr float kOffScreenX = -15;
constexpr int kOrderInRing = 3;

// Every walk takes a fixed time however far it goes, so the steps are paced to keep the feet from sliding.
constexpr float kClipSpeed = 1.6f;  // units a second
// Bounds for the clip's pace. A walk of 8.5 units in 2.9 s is 2.93 a second, a pace of 1.83; 13
// units in 2 s would need 4.06 and is held to 2.5.
constexpr float kSlowestPace = 0.6f;
constexpr float kFastestPace = 2.5f;

}  // namespace

void SmallPoolCharacter::Describe(Fields& fields) {
  fields.Required("splash", splash);
  fields.Required("cloud", cloud);
  fields.Required("wishLine", _wishLine);
  fields.Required("joyLine", _joyLine);
  fields.Action("Giggle", this, &SmallPoolCharacter::Giggle);
  fields.Action("RepeatWish", this, &SmallPoolCharacter::RepeatWish);
}

void SmallPoolCharacter::Validate() const {
  if (!Get<SkeletonAnimation>()) throw std::runtime_error("an animal needs a skeleton on its object");
  Skeleton().RequireClips({kWalkClip, kJumpClip, kFloatClip, kComplainClip, kSadFaceClip, kGiggleClip});
}

Lifebuoy::Character SmallPoolCharacter::Type() const {
  // A skin whose name is no Character counts as RaccoonSon.
  return ParseEnum<Lifebuoy::Character>(Skeleton().SkinName()).value_or(Lifebuoy::Character::RaccoonSon);
}

RoutineHandle SmallPoolCharacter::WalkTo(float x, bool flipOnEnd, float seconds, std::string idle) {
  _idle = std::move(idle);
  return Begin(WalkAndStand(x, flipOnEnd, seconds));
}

RoutineHandle SmallPoolCharacter::JumpInto(Ref<Lifebuoy> ring) { return Begin(WalkAndJump(ring)); }

RoutineHandle SmallPoolCharacter::Leave() {
  GetObject().SetLocalScale(kFacingLeft);
  // The face has a track of its own, so it stays sad while Walk changes the clip on track 0.
  Skeleton().SetAnimation(kFaceTrack, kSadFaceClip, true);
  return Begin(Walk({kOffScreenX, GetObject().Position().y}, kLeaveSeconds));
}

void SmallPoolCharacter::Complain() {
  // Cuts the wish short; the cloud stays up, since the turn goes on.
  _wish.Stop();
  Skeleton().SetAnimation(0, kComplainClip, false);
  Skeleton().AddAnimation(0, _idle, true);
}

void SmallPoolCharacter::Giggle() {
  Skeleton().SetAnimation(kGiggleTrack, kGiggleClip, true);
  // The laugh loops until this queued empty animation fades it out after 1.1 s.
  Skeleton().AddEmptyAnimation(kGiggleTrack, kDefaultMix, kGiggleSeconds);
}

void SmallPoolCharacter::ShowCloud() {
  cloud->SetActive(true);
  AudioController::PlaySound("pop");
  // The handle is kept so that HideCloud and Complain can stop the line.
  _wish = AudioController::PlaySound(_wishLine);
}

void SmallPoolCharacter::HideCloud() {
  cloud->SetActive(false);
  _wish.Stop();
}

void SmallPoolCharacter::RepeatWish() {
  if (!AudioController::IsSoundPlaying(_wishLine)) _wish = AudioController::PlaySound(_wishLine);
}

RoutineHandle SmallPoolCharacter::Begin(Routine deed) {
  // Both are needed: stopping the routines ends the old deed's steps, and killing the tweens ends
  // its movement, which would otherwise pull against the new one. A walk cut off here leaves its
  // pace set, but the new deed's Walk sets it afresh.
  StopAllRoutines();
  Tweens::Of(GetObject()).Kill();
  return StartRoutine(std::move(deed));
}

Routine SmallPoolCharacter::Walk(Vec2 point, float seconds) {
  const float speed = glm::distance(GetObject().Position(), point) / seconds;
  Skeleton().SetTimeScale(std::clamp(speed / kClipSpeed, kSlowestPace, kFastestPace));
  Skeleton().SetAnimation(0, kWalkClip, true);
  co_await MoveTo(GetObject(), point, seconds).SetEase(Ease::Linear);
  // Back to normal speed, or the idle and jump clips would play at the walking pace.
  Skeleton().SetTimeScale(1);
}

Routine SmallPoolCharacter::WalkAndStand(float x, bool flipOnEnd, float seconds) {
  co_await Walk({x, GetObject().Position().y}, seconds);
  Skeleton().SetAnimation(0, _idle, true);
  if (flipOnEnd) GetObject().SetLocalScale(kFacingRight);
}

Routine SmallPoolCharacter::WalkAndJump(Ref<Lifebuoy> ring) {
  const Vec2 edge = ring->JumpPoint();
  // The ring's edge may lie on either side, so the animal turns towards it before it sets off.
  GetObject().SetLocalScale(edge.x < GetObject().Position().x ? kFacingLeft : kFacingRight);
  co_await Walk(edge, kWalkToEdgeSeconds);

  Skeleton().SetAnimation(0, kJumpClip, true);
  AudioController::PlaySound("jump");
  co_await MoveTo(GetObject(), ring->JumpTarget(), kJumpSeconds).SetEase(Ease::InSine);
  Land(*ring);
}

void SmallPoolCharacter::Land(Lifebuoy& ring) {
  AudioController::PlayRandom({"delw1", "delw2", "delw3"}).Start();
  AudioController::PlaySound("fx-4");
  AudioController::PlaySound(_joyLine);
  splash->Play();

  if (const auto outfit = Get<Game::CharacterAppearenceLoader>()) outfit->HideBoots();
  Skeleton().SetOrder(kOrderInRing);
  Skeleton().SetAnimation(0, kFloatClip, true);
  GetObject().SetLocalScale(kFacingRight);
  // Done after the jump has ended; from now on the animal moves with the ring.
  GetObject().SetParent(ring.GetObject());
}

}  // namespace SmallPool
