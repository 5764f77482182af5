/*
 * Drives a character on a ring that is pumped up and then let go: AddScale gathers power and
 * swells the ring, Outflate spends all the power on one push to the right, and Update notices when
 * the body has come to rest. After a push or an explosion canBeScaled shuts out pumping for a
 * while, with lockPause holding the pending unlock. A bonus waits in currentEffect to strengthen a
 * push or ward off an explosion until DisableBonus clears it.
 */
#include "games/beach-pool/blow-ring/blow_circle_character.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"

namespace BlowScaper {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kFullCircleScale = 5;
constexpr float kSmallestCircleScale = 2.5f;
constexpr float kDeflateSeconds = 1;
constexpr char kBonusSound[] = "fx-12";
constexpr char kExplosionSound[] = "fx-18";

}  // namespace

void BlowCircleCharacter::Describe(Fields& fields) {
  fields.Required("maxPower", maxPower);
  fields.Required("character", character);
  fields.Required("characterRB", characterRB);
  fields.Required("circle", circle);
  fields.Optional("splashEffect", splashEffect);
  fields.Optional("explosionEffect", explosionEffect);
  fields.Optional("powerPerTap", powerPerTap);
  fields.Optional("outflateTime", outflateTime);
  fields.Optional("bonusEffect", bonusEffect);
  fields.Optional("upHeadStars", upHeadStars);
  fields.Optional("airParticle", airParticle);
  fields.Optional("riderRise", _riderRise);
  fields.Optional("sadSounds", sadSounds);
  fields.Optional("joySounds", joySounds);
  fields.Optional("outflateSounds", outflateSounds);
}

void BlowCircleCharacter::Validate() const {
  // ResizeCircle divides by this value.
  if (maxPower <= 0) throw std::runtime_error("'maxPower' must be above zero");
  character->RequireClips({kCalmAnimation, kMoveAnimation});
}

void BlowCircleCharacter::Start() {
  // The size found here is what the ring deflates to, and the zero point for the rider's rise.
  startCircleScale = circle->LocalScale();
  _riderRest = character->GetObject().LocalPosition().y;
  if (upHeadStars) upHeadStars->GetObject().SetActive(false);
  character->SetAnimation(0, kCalmAnimation, true);
}

Vec2 BlowCircleCharacter::CircleScale() const { return circle->LocalScale(); }

void BlowCircleCharacter::AddScale() {
  if (!canBeScaled) return;
  curPower += powerPerTap;
  outflateCooldown.Kill();
  // Each tap starts the wait afresh, so the push comes outflateTime after the last tap.
  outflateCooldown = DelayedCall(outflateTime, {this, &BlowCircleCharacter::Outflate});
  ResizeCircle();
}

// Unlike a tap, this form starts no wait, so power added through it alone is not released until
// something calls Outflate.
void BlowCircleCharacter::AddScale(float value) {
  if (!canBeScaled) return;
  curPower += value;
  ResizeCircle();
}

// The power may run past the full ring when a rival keeps pumping; the ring itself stops growing there.
void BlowCircleCharacter::ResizeCircle() {
  if (curPower < maxPower) {
    // A deflation still running would fight over the scale with the size set here.
    Tweens::Of(circle).Kill();
    // With a maxPower of 10, a power of 6 gives a scale of 3. A power of 4 gives 2, which the
    // check below lifts to 2.5.
    const float scale = curPower / maxPower * kFullCircleScale;
    circle->SetLocalScale(Vec2(scale));
  }
  if (circle->LocalScale().x < kSmallestCircleScale) circle->SetLocalScale(Vec2(kSmallestCircleScale));
}

void BlowCircleCharacter::Outflate() {
  if (isFinished || !canBeScaled) return;
  outflateCooldown.Kill();
  canBeScaled = false;
  // Lets Update report the next stop, once for this push.
  wasStopped = false;

  // A power of 6 with a bonus of 2 makes an impulse of 8. The power is cleared only at the end, so
  // it is still whole here and while the event is raised.
  characterRB->AddImpulse(Vec2(1, 0) * (curPower + currentEffect.bonusForce));

  ScaleTo(circle, startCircleScale, kDeflateSeconds);
  if (splashEffect) splashEffect->Play();
  character->SetAnimation(0, kMoveAnimation, true);
  if (!joySounds.empty()) AudioController::PlayRandom(joySounds).Start();
  if (!outflateSounds.empty()) AudioController::PlayRandom(outflateSounds).Start();
  if (airParticle) airParticle->Play();

  _onOutflate.Raise();

  // An older unlock left pending would end the new lock too early.
  lockPause.Kill();
  lockPause = DelayedCall(kLockSeconds, {this, &BlowCircleCharacter::Unlock});
  curPower = 0;
}

void BlowCircleCharacter::Unlock() {
  canBeScaled = true;
  // The bonus ends with the lock, even one that was picked up during it.
  DisableBonus();
}

void BlowCircleCharacter::Update() {
  if (characterRB->Velocity().x > kStopSpeed) return;
  if (!wasStopped) {
    wasStopped = true;
    character->SetAnimation(0, kCalmAnimation, true);
    _onStop.Raise();
  }
  if (splashEffect) splashEffect->Stop();
}

void BlowCircleCharacter::LateUpdate() {
  Object& rider = character->GetObject();
  const float swell = circle->LocalScale().x - startCircleScale.x;
  // The rider rises with the ring's growth: a start scale of 1, a present scale of 3 and a rise of
  // 0.2 lift it by 0.4 above its rest height.
  rider.SetLocalPosition({rider.LocalPosition().x, _riderRest + _riderRise * swell});
}

void BlowCircleCharacter::TakeBonus(const BonusEffect& bonusInfo) {
  if (bonusInfo.isExplosion) return Explosion();
  // A new bonus overwrites the one held before; forces do not add up.
  currentEffect.icon = bonusInfo.icon;
  currentEffect.backGroundColor = bonusInfo.backGroundColor;
  currentEffect.bonusForce = bonusInfo.bonusForce;
  currentEffect.isExplsionShield = bonusInfo.isExplsionShield;
  if (bonusEffect) bonusEffect->Play();
  AudioController::PlaySound(kBonusSound);
  _onTakeBonus.Raise();
}

void BlowCircleCharacter::Explosion() {
  // The shield turns the explosion away completely and is not used up by it.
  if (currentEffect.isExplsionShield) return;
  if (upHeadStars) {
    upHeadStars->GetObject().SetActive(true);
    upHeadStars->SetTrigger("Play");
  }
  if (explosionEffect) explosionEffect->Play();
  AudioController::PlaySound(kExplosionSound);
  if (!sadSounds.empty()) AudioController::PlayRandom(sadSounds).Start();
  // A wait still running could otherwise fire after the unlock and push the character without a
  // new tap.
  outflateCooldown.Kill();
  curPower = 0;
  canBeScaled = false;
  lockPause.Kill();
  lockPause = DelayedCall(kLockSeconds, {this, &BlowCircleCharacter::UnlockAfterExplosion});
  characterRB->SetVelocity(Vec2(0));
  ScaleTo(circle, startCircleScale, kDeflateSeconds);
  // Needed here because the unlock after an explosion does not clear the bonus.
  DisableBonus();
  _onExplode.Raise();
}

void BlowCircleCharacter::UnlockAfterExplosion() {
  canBeScaled = true;
  if (upHeadStars) upHeadStars->GetObject().SetActive(false);
}

void BlowCircleCharacter::DisableBonus() {
  currentEffect.isExplosion = false;
  currentEffect.isExplsionShield = false;
  currentEffect.bonusForce = 0;
  // Raised even when no bonus was held.
  _onDisableBonus.Raise();
}

// Any trigger but a token is the finish.
void BlowCircleCharacter::OnTriggerEnter(Collider& other) {
  if (other.GetObject().Get<BonusItem>() || isFinished) return;
  // Makes the finish count once, and from here on Outflate gives no more pushes.
  isFinished = true;
  _onFinish.Raise();
}

}  // namespace BlowScaper
