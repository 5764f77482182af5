/*
 * Tints a scoop through its sprite, and carries the flying kind from a tub to the cone.
 * `Initialize` must come before `Fly`, since it sets the start point and the colour; `Land` then
 * ends the flight, and the caller's action runs after it. Hiding is left to the caller, once the
 * fade is over.
 */
#include "games/beach-pool/ice-cream/ice_cream_ball.h"

#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"

namespace GameIceCreame {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kAppearSeconds = 0.1f;
constexpr float kMidFlightScale = 2;

}  // namespace

void IceCreamBall::Validate() const {
  if (!Sprite()) throw std::runtime_error("a scoop needs a picture");
}

Ref<SpriteRenderer> IceCreamBall::Sprite() const {
  // The given renderer wins; otherwise the search is made at each call and its result is not
  // stored.
  return _spriteRenderer ? _spriteRenderer : GetObject().GetInChildren<SpriteRenderer>(Search::All);
}

void IceCreamBall::Initialize(Vec2 position, Color color) {
  GetObject().SetPosition(position);
  SetColor(color);
}

void IceCreamFlyingBall::Describe(Fields& fields) {
  IceCreamBall::Describe(fields);
  fields.Required("soundFlying", _soundFlying);
  fields.Required("soundEnd", _soundEnd);
  fields.Required("particleFlying", _particleFlying);
  fields.Required("particlePutIn", _particlePutIn);
}

void IceCreamFlyingBall::Initialize(Vec2 position, Color color) {
  // The colour must be exact, because the stand finds the slot by comparing colours for equality.
  Tweens::Of(Sprite()).Kill();  // the last frame of its fade would spoil the new colour
  IceCreamBall::Initialize(position, color);
  for (const auto& trail : _particleFlying->GetObject().GetAllInChildren<ParticleSystem>(Search::All)) {
    trail->SetStartColor(color);
  }
}

void IceCreamFlyingBall::Fly(Vec2 position, float duration, Action onComplete) {
  GetObject().SetActive(true);
  AudioController::PlaySound(_soundFlying);
  FadeTo(Sprite(), 1, kAppearSeconds);
  // The two sequences run side by side: with 0.5 seconds it swells to 2 in the first 0.25 and
  // shrinks to 1 in the rest, while the move takes the whole time.
  Sequence(this)
      .Append(ScaleTo(GetObject(), kMidFlightScale, duration / 2).SetEase(Ease::OutCubic))
      .Append(ScaleTo(GetObject(), 1, duration / 2).SetEase(Ease::InCubic));
  Sequence(this)
      .Append(MoveTo(GetObject(), position, duration))
      .AppendCall({this, &IceCreamFlyingBall::Land})
      .AppendCall(std::move(onComplete));
}

void IceCreamFlyingBall::Land() {
  FadeTo(Sprite(), 0, kMeltSeconds);
  AudioController::PlaySound(_soundEnd);
  _particleFlying->Stop();
  _particlePutIn->Play();
}

}  // namespace GameIceCreame
