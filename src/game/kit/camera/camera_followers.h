#pragma once

#include "engine/scene/component.h"

namespace Game {

/// Draws its object after a target, as if on a spring that never overshoots. Without a target it rests.
class SmoothFollower : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Optional("target", _target);
    fields.Optional("smoothing", _smoothing);
  }

  void SetTarget(engine::Ref<engine::Object> target) { _target = target; }

 protected:
  void Follow() {
    if (!_target) return;
    GetObject().SetPosition(
        engine::SmoothDamp(GetObject().Position(), _target->Position(), _velocity, _smoothing, engine::Time::Delta()));
  }

 private:
  engine::Ref<engine::Object> _target;
  float _smoothing = 0.3f;  ///< about the seconds that it lags
  engine::Vec2 _velocity{0};
};

/// Follows in the physics steps. Give its object a kinematic `Rigidbody`, or the picture judders.
class Camera_FollowChar final : public SmoothFollower {
  void FixedUpdate() override { Follow(); }
};

/// Follows after everything else in the frame has moved.
class ZAR_Camera_FollowCamForInfinite final : public SmoothFollower {
  void LateUpdate() override { Follow(); }
};

}  // namespace Game
