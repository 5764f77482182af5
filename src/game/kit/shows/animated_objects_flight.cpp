/*
 * Splits an amount among a few flying objects and gives each a tween sequence: wait, drop near the
 * start, fly to the target, report, switch off. Play returns at once, so the lambdas hold copies
 * of what they need.
 */
#include "game/kit/shows/animated_objects_flight.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"

namespace Game::Scripts::AnimatedObjectsFlightModule {

using namespace engine;

namespace {

constexpr float kDropDuration = 0.3f;
constexpr float kDropRadius = 1;
constexpr float kDelayBetweenItems = 0.1f;
constexpr float kPathDuration = 1;

}  // namespace

int AnimatedObjectsFlight::CalculatePartOfCount(int index, int count, int objects) {
  // Rounds running totals, so the shares add up exactly: 10 among 3 gives totals 3, 6 and 10,
  // hence 3, 3 and 4. The product is 64-bit to avoid overflow.
  const auto carriedBy = [&](int64_t first) { return first * count / objects; };
  return objects > 0 ? static_cast<int>(carriedBy(index + 1) - carriedBy(index)) : 0;
}

void AnimatedObjectsFlight::Play(int count, int maxCount, Vec2 from, Vec2 to, const Callback<int>& onSpawn,
                                 const Callback<int>& onCollected) const {
  const int objects = std::min(count, maxCount);
  for (int index = 0; index < objects; ++index) {
    const int part = CalculatePartOfCount(index, count, objects);
    const Ref<IFlightObject> flyer = _flightObjectFactory->CreateObject();
    const Ref<Object> body = flyer->GetPlacement();
    body->SetPosition(from);
    const Vec2 dropPoint = from + Random().InsideUnitCircle() * kDropRadius;

    engine::Sequence(body)
        .AppendInterval(static_cast<float>(index) * kDelayBetweenItems)
        .AppendCall({body, [=] { onSpawn(part); }})
        .Append(MoveTo(body, dropPoint, kDropDuration))
        .Append(MoveAlong(body, std::vector{to}, kPathDuration, PathType::CatmullRom).SetEase(Ease::InSine))
        .AppendCall({body, [=] { onCollected(part); }})
        .AppendCall({flyer, &IFlightObject::Disable});
  }
}

}  // namespace Game::Scripts::AnimatedObjectsFlightModule
