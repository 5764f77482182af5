/*
 * Releases balloons one by one at random intervals, each with a random look, start, course and
 * speed. The copies come from the pool and return to it when they hide, so a long show reuses
 * them.
 */
#include "game/kit/shows/balloons_controller.h"

#include "game/kit/shows/balloon.h"

namespace Game::Scripts {

using namespace engine;

void BalloonsController::Describe(Fields& fields) {
  fields.Required("spawnPoints", _spawnPoints);
  fields.Required("sprites", _sprites);
  fields.Required("pool", _pool);
  fields.Optional("minFlyingTime", _minFlyingTime);
  fields.Optional("maxFlyingTime", _maxFlyingTime);
  fields.Optional("minDelay", _minDelay);
  fields.Optional("maxDelay", _maxDelay);
  fields.Optional("minScale", _minScale);
  fields.Optional("maxScale", _maxScale);
  fields.Optional("deltaX", _deltaX);
  fields.Optional("y", _y);
  fields.Action("Show", this, &BalloonsController::Show);
  fields.Action("Hide", this, &BalloonsController::Hide);
}

void BalloonsController::Hide() {
  _pool->ReturnAll();
  StopAllRoutines();
}

Vec2 BalloonsController::GetRandomPosition() {
  const Ref<Object> point = _spawnPointsLeft.Draw(_spawnPoints);
  // Without a spawn point to draw, balloons rise from the controller itself.
  return point ? point->Position() : GetObject().Position();
}

float BalloonsController::GetRandomScale() const { return Random().Range(_minScale, _maxScale); }

Vec2 BalloonsController::GetRandomDestination(Vec2 startPosition) const {
  // From x 2 with a spread of 1, the balloon ends between 1 and 3, at the fixed height.
  return {startPosition.x + Random().Range(-_deltaX, _deltaX), _y};
}

Routine BalloonsController::Release(int count) {
  for (; count > 0; --count) {
    ReleaseOne();
    // The wait also follows the last balloon.
    co_await Seconds(Random().Range(_minDelay, _maxDelay));
  }
}

void BalloonsController::ReleaseOne() {
  const Ref<Balloon> balloon = _pool->GetObject()->Get<Balloon>();
  // Without a sprite, a reused balloon keeps the one it wore before.
  if (const Asset<Picture> sprite = GetRandomSprite()) balloon->SetSprite(sprite);
  balloon->SetScale(GetRandomScale());
  const Vec2 start = GetRandomPosition();
  const Vec2 destination = GetRandomDestination(start);
  // Must come before Fly, which activates the balloon and moves it from where it is.
  balloon->GetObject().SetPosition(start);
  balloon->Fly(destination, Random().Range(_minFlyingTime, _maxFlyingTime));
}

}  // namespace Game::Scripts
