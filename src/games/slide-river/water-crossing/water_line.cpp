#include "games/slide-river/water-crossing/water_line.h"

#include <algorithm>

namespace WaterCrossing {

using namespace engine;

void WaterLine::Describe(Fields& fields) { fields.Required("points", points); }

bool WaterLine::IsComplete() const {
  return points.size() == kPoints && std::ranges::all_of(points, [](const Ref<Object>& point) { return !!point; });
}

void WoodOnWaterMg4::Awake() { _renderer = Get<SpriteRenderer>(); }

void WoodOnWaterMg4::Activate(WaterLine& waterline, Asset<Picture> sprite, AnyOwner keeper) {
  if (!waterline.IsComplete() || !_renderer) {
    Log::Error("A log needs a sprite renderer and a stream of {} points", WaterLine::kPoints);
    Destroy(&GetObject());
    return;
  }
  StartRoutine(Float(&waterline, std::move(sprite), keeper));
}

namespace {

/// One frame's step towards the point, landing exactly on it. Answers whether it is there.
bool StepTowards(Object& log, Vec2 point, float speed) {
  log.SetPosition(MoveTowards(log.Position(), point, speed * Time::Delta()));
  // On the water, what floats lower on the screen is nearer, and draws over what it passes of the same order.
  log.SetDepth(log.Position().y);
  return log.Position() == point;
}

}  // namespace

Routine WoodOnWaterMg4::Float(WaterLine* line, Asset<Picture> sprite, AnyOwner keeper) {
  Object& log = GetObject();
  _renderer->SetPicture(std::move(sprite));
  Vec2 scale = kFirstScale;
  bool isWidthGrowing = false;
  log.SetLocalScale(scale);
  log.SetPosition((*line)[0]);

  // The stream lives in its keeper, and goes with it.
  const auto gone = [&] {
    if (keeper.IsAlive()) return false;
    Destroy(&log);
    return true;
  };

  for (bool there = false; !there;) {
    co_await NextFrame();
    if (gone()) co_return;
    there = StepTowards(log, (*line)[1], kRiseSpeed);
    if (scale.x < 1) {
      const float growth = kGrowth * Time::Delta();
      scale.y += growth;
      isWidthGrowing = isWidthGrowing || scale.y > kHeightBeforeWidth;
      if (isWidthGrowing) scale.x += growth;
      log.SetLocalScale(scale);
    }
  }

  line->EnterWood();
  for (bool there = false; !there;) {
    co_await NextFrame();
    if (gone()) co_return;
    there = StepTowards(log, (*line)[2], kRushSpeed);
  }
  line->ExitWood();

  _renderer->SetOrder(kDriftingOrder);
  for (bool there = false; !there;) {
    co_await NextFrame();
    if (gone()) co_return;
    there = StepTowards(log, (*line)[3], kDriftSpeed);
    if (scale.x > 0.01f) {
      scale -= Vec2(kShrinking * Time::Delta());
      log.SetLocalScale(scale);
    }
  }
  Destroy(&log);
}

}  // namespace WaterCrossing
