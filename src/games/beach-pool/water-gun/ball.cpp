/*
 * Flies a thrown balloon at the viewer and bursts it. Start picks a goal and starts the move, spin
 * and growth together; Update watches the depth and starts Explode once, and OnExploded tells the
 * owner when the object may go. SceneScript passes taps on the background to the controller unless
 * the game is paused.
 */
#include "games/beach-pool/water-gun/ball.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "games/beach-pool/water-gun/water_gun_controller.h"

namespace WaterGun {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kFlightSeconds = 2;
constexpr float kReach = 4;
constexpr float kLowest = -0.7f;
constexpr float kNearest = -12;
constexpr float kNearScale = 2.4f;
constexpr float kBurstScale = 4;
constexpr float kBurstSeconds = 1;
constexpr float kAfterBurstSeconds = 0.5f;
constexpr float kTilt = 40;

constexpr char kSplashSound[] = "fx-16";

}  // namespace

void Ball::Describe(Fields& fields) {
  fields.Optional("skeletonAnimation", _skeletonAnimation);
  fields.Required("explosion", _explosionGO);
}

void Ball::InitSkeleton() {
  // Found on first need, since SetSkin can be called before Start.
  if (!_skeletonAnimation) _skeletonAnimation = Get<SkeletonAnimation>();
}

void Ball::SetSkin(int skin, float scaleX) {
  InitSkeleton();
  GetObject().SetLocalRotation(scaleX > 0 ? kTilt : -kTilt);
  _skeletonAnimation->SetSkin("Baloon" + std::to_string(skin));
}

void Ball::Start() {
  InitSkeleton();
  _isFly = true;
  const auto camera = Camera::Main();
  const Vec2 middle = camera ? camera->GetObject().Position() : Vec2(0);
  // Up to 4 units from the camera's middle either way; with the middle at 0, a drawn height of -3
  // is raised to -0.7.
  const Vec2 goal(middle.x + Random().Range(-kReach, kReach),
                  std::max(middle.y + Random().Range(-kReach, kReach), kLowest));
  MoveTo(GetObject(), Vec3(goal, kNearest), kFlightSeconds).SetEase(Ease::InQuad);
  RotateTo(GetObject(), Random().Range(360.f, 430.f), kFlightSeconds, Turn::Full);
  ScaleTo(GetObject(), kNearScale, kFlightSeconds).SetEase(Ease::InQuad);
}

void Ball::Update() {
  // The flight aims at -12, past the burst depth of -10. From a depth of 0 the squared ease gets
  // there after about 1.83 of the 2 seconds.
  if (!_isFly || GetObject().Depth() >= kBurstDepth) return;
  AudioController::PlaySound(kSplashSound);
  StartRoutine(Explode());
  _isFly = false;
}

Routine Ball::Explode() {
  const Ref<Object> burst = Instantiate(_explosionGO, {.position = GetObject().Position()});
  burst->SetLocalScale(kBurstScale);
  _skeletonAnimation->SetEnabled(false);  // the burst takes its place
  co_await Seconds(kBurstSeconds);
  Destroy(burst);
  co_await Seconds(kAfterBurstSeconds);
  // Raised 1.5 seconds after the burst began.
  _onExploded.Raise(GetObject());
}

void SceneScript::OnPress(const Touch& touch) {
  const auto controller = WaterGunController::Instance();
  if (controller && !controller->IsPause()) controller->MouseDown(touch.world);
}

}  // namespace WaterGun
