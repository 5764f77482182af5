/*
 * Takes the ball through a rally and draws what happens to it. Spawn makes the ball hittable, a
 * reach checker reports it while it is, and a listener answers with PushTo, which lobs the body,
 * spins the picture and flips the side that hit last. Touching water switches the body off and
 * raises the fall event, to which the splash and the match listen. The ball stays marked as
 * hittable after a fall until a listener clears that through SetCanBePushed.
 */
#include "games/slide-river/water-volleyball/ball.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/kit/throwing/rigidbody_extensions.h"

namespace WaterVolleyball {

using namespace engine;
using QEL::AudioController;

namespace {

// The spin after a hit, in degrees a second; the upper bound is never drawn.
constexpr int kSlowestSpin = 200;
constexpr int kFastestSpin = 700;

}  // namespace

// The picture

void BallView::Describe(Fields& fields) {
  fields.Required("root", _root);
  fields.Required("spriteRendererTransform", _spriteRendererTransform);
}

void BallView::PlayAnimation(float angle) {
  // The old spin is endless, so it has to be ended here, or two tweens would turn the same root.
  if (_rotationTween) _rotationTween.Kill(Ending::Complete);
  _root->SetLocalRotation(_root->LocalRotation() + angle);
  // Takes back what the root has just gained: a hit at 45 adds 45 to the root and removes 45 from
  // the picture, whose total angle stays the same.
  _spriteRendererTransform->SetLocalRotation(_spriteRendererTransform->LocalRotation() - angle);

  const float way = Random().Value() < 0.5f ? -1.f : 1.f;
  const auto speed = static_cast<float>(Random().Range(kSlowestSpin, kFastestSpin));
  // One loop turns by a single degree, to the side that the sign gives, and incremental loops
  // carry on from where the last one ended, so they add up to a steady spin. Being speed-based,
  // the tween reads its third argument as a speed and not as a duration.
  _rotationTween = LocalRotateTo(_root, way, speed, Turn::Full)
                       .SetRelative()
                       .SetSpeedBased()
                       .SetEase(Ease::Linear)
                       .SetLoops(kEndless, LoopType::Incremental);
}

void BallView::OnDisable() { _rotationTween.Kill(); }

// The ball

void Ball::Describe(Fields& fields) {
  fields.Required("rigidbody2D", _rigidbody2D);
  fields.Required("ballView", _ballView);
  fields.Optional("isPlayerBall", isPlayerBall);
}

void Ball::Spawn(Vec2 position) {
  canBePushed = true;
  _rigidbody2D->SetEnabled(true);
  ClearVelocity();
  _rigidbody2D->SetPosition(position);
}

void Ball::PushTo(Vec2 target, float angle) {
  if (!canBePushed) return;
  wasPushedAtFirst = true;
  // Drops the speed and spin of the fall or of the last lob before the new one is set.
  ClearVelocity();
  Game::Rigidbody2DExtensions::JumpTo(*_rigidbody2D, target, angle);
  _ballView->PlayAnimation(angle);
  // Flipping is enough to know the last hitter as long as the hits alternate; the match sets it
  // back to true after a point, so the opponent's return of the serve makes it false and the
  // child's hit true again.
  isPlayerBall = !isPlayerBall;
  AudioController::PlayRandom({"nom1", "nom2", "nom3"}).Start();
}

void Ball::ClearVelocity() {
  _rigidbody2D->SetVelocity(Vec2(0));
  _rigidbody2D->SetAngularVelocity(0);
}

void Ball::OnCollisionEnter(Collider& other) {
  // A ball that is already out has its body switched off, so a further contact in the same fall
  // raises nothing.
  if (!other.GetObject().Get<Water>() || !_rigidbody2D->IsEnabled()) return;
  _rigidbody2D->SetEnabled(false);
  AudioController::PlayRandom({"delw1", "delw2", "delw3"}).Start();
  _onFallInWater.Raise();
}

// The reach

void BallInTriggerChecker::OnTriggerEnter(Collider& other) {
  const Ref<Ball> ball = other.GetObject().Get<Ball>();
  if (ball && ball->CanBePushed()) _onBallInReach.Raise();
}

// The splash

void BallWaterDropParticle::Describe(Fields& fields) {
  fields.Required("particleSystem", _particleSystem);
  fields.Required("ball", _ball);
  fields.Optional("positionOffset", _positionOffset);
}

void BallWaterDropParticle::OnEnable() { _ball->OnFallInWater().Add({this, &BallWaterDropParticle::Splash}); }

void BallWaterDropParticle::OnDisable() {
  // The ball may be gone before the splash when the scene closes.
  if (_ball) _ball->OnFallInWater().Remove({this, &BallWaterDropParticle::Splash});
}

void BallWaterDropParticle::Splash() {
  _particleSystem->GetObject().SetPosition(_ball->GetObject().Position() + _positionOffset);
  _particleSystem->Play();
}

}  // namespace WaterVolleyball
