#pragma once

#include "game/kit/helpers/vectors.h"

namespace Game::Scripts::Common {

/// A rule, chosen by the scene, that turns one position into another.
class PositionCalculation : public engine::Component {
 public:
  virtual engine::Vec2 CalculatePosition(engine::Vec2 position) const = 0;
};

/// Carries a point that one camera sees to the same place on the screen under another. Until it has both cameras,
/// which code may give it later, it leaves the point as it is.
class BetweenCamerasPositionCalculation final : public PositionCalculation {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Optional("from", _from);
    fields.Optional("to", _to);
  }

  void SetFrom(engine::Ref<engine::Camera> camera) { _from = camera; }
  void SetTo(engine::Ref<engine::Camera> camera) { _to = camera; }

  engine::Vec2 CalculatePosition(engine::Vec2 position) const override {
    if (!_from || !_to) return position;
    return Extensions::VectorExtensions::ConvertWorldCoordinates(position, *_from, *_to);
  }

 private:
  engine::Ref<engine::Camera> _from;
  engine::Ref<engine::Camera> _to;
};

}  // namespace Game::Scripts::Common
