#pragma once

#include "engine/engine.h"

namespace QEL {

/// Spins its object by the same angles in every frame, also in a pause.
class EndlessRotation final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("current_speed", _speed); }

  /// Degrees a frame about x, y and z.
  engine::Vec3 Speed() const { return _speed; }
  void SetSpeed(engine::Vec3 speed) { _speed = speed; }

 private:
  void Update() override {
    engine::Object& object = GetObject();
    object.SetLocalRotation(engine::Repeat(object.LocalRotation() + _speed.z, 360));
    object.SetLocalTilt(object.LocalTilt() + engine::Vec2(_speed.x, _speed.y));
  }

  engine::Vec3 _speed{0, 0, 1};
};

}  // namespace QEL
