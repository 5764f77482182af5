#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/running_tween.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

/// A curved stretch between two points is walked as so many straight ones.
constexpr int kCurveSteps = 16;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 square = 2.f * before - 5.f * from + 4.f * to - after;
  const Vec3 cube = 3.f * (from - to) + after - before;
  return from + 0.5f * t * (to - before + t * (square + t * cube));
}

class PathMotion final : public TweenMotion {
 public:
  PathMotion(Ref<Object> object, std::vector<Vec3> points, PathType type, bool withDepth)
      : _object(object), _points(std::move(points)), _type(type), _withDepth(withDepth) {}

  float Begin(bool relative) override {
    const Vec3 start(_object->Position(), _withDepth ? _object->Depth() : 0);
    std::vector<Vec3> knots;
    for (const Vec3& point : _points) knots.push_back(relative ? start + point : point);
    const bool startsOnPath = !knots.empty() && glm::distance(knots.front(), start) < kSamePlace;
    if (!startsOnPath) knots.insert(knots.begin(), start);

    _samples = {{knots.front(), 0}};
    _waypoints.assign(startsOnPath ? 1 : 0, 0.f);
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
      AddStretch(knots, i);
      _waypoints.push_back(_samples.back().distance);
    }
    return _samples.back().distance;
  }

  void Show(const RunningTween& tween, Moment moment) override {
    const float distance = Clamp01(moment.progress) * _samples.back().distance;
    const Vec3 lap = _samples.back().place - _samples.front().place;
    const Vec3 place = PlaceAt(distance) + lap * static_cast<float>(moment.increments);
    _object->SetPosition(Vec2(place));
    if (_withDepth) _object->SetDepth(place.z);

    const auto reach = [&](int index) {
      _reached = index;
      if (!moment.quiet && tween.IsActive()) Guarded("A tween's callback", [&] { tween.settings.onWaypoint(index); });
    };
    while (_reached + 1 < std::ssize(_waypoints) && _waypoints[_reached + 1] <= distance) reach(_reached + 1);
    while (_reached > 0 && _waypoints[_reached - 1] >= distance && _waypoints[_reached] > distance) reach(_reached - 1);
  }

  void Rewind() override { _reached = -1; }

 private:
  static constexpr float kSamePlace = 1e-4f;

  struct Sample {
    Vec3 place;
    float distance;
  };

  void AddStretch(const std::vector<Vec3>& knots, size_t i) {
    const Vec3 from = knots[i];
    const Vec3 to = knots[i + 1];
    if (_type == PathType::CatmullRom) {
      const Vec3 before = i > 0 ? knots[i - 1] : 2.f * from - to;
      const Vec3 after = i + 2 < knots.size() ? knots[i + 2] : 2.f * to - from;
      for (int step = 1; step < kCurveSteps; ++step) {
        AddSample(CatmullRom(before, from, to, after, static_cast<float>(step) / kCurveSteps));
      }
    }
    AddSample(to);
  }

  void AddSample(Vec3 place) {
    _samples.push_back({place, _samples.back().distance + glm::distance(_samples.back().place, place)});
  }

  Vec3 PlaceAt(float distance) const {
    const auto next = std::ranges::upper_bound(_samples, distance, {}, &Sample::distance);
    if (next == _samples.end()) return _samples.back().place;
    return Lerp(next[-1].place, next->place, InverseLerp(next[-1].distance, next->distance, distance));
  }

  Ref<Object> _object;
  std::vector<Vec3> _points;
  PathType _type;
  bool _withDepth;
  std::vector<Sample> _samples;
  std::vector<float> _waypoints;  // how far along each of the points lies
  int _reached = -1;
};

}  // namespace

Tween MoveAlong(Ref<Object> object, const std::vector<Vec2>& points, float seconds, PathType type) {
  std::vector<Vec3> flat;
  for (const Vec2& point : points) flat.emplace_back(point, 0);
  return StartTween(object, std::make_unique<PathMotion>(object, std::move(flat), type, false), seconds);
}

Tween MoveAlong(Ref<Object> object, const std::vector<Vec3>& points, float seconds, PathType type) {
  return StartTween(object, std::make_unique<PathMotion>(object, points, type, true), seconds);
}

}  // namespace engine
