#pragma once

#include "engine/scene/component.h"

namespace Game::Scripts::Common {

/// A shadow on the ground that shrinks as the thing that casts it rises. With `followsTarget` it also keeps under it.
class Shadow final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Required("target", _target);
    fields.Required("trackingTargetMaxY", _trackingTargetMaxY);
    fields.Optional("trackingTargetMinY", _trackingTargetMinY);
    fields.Required("minSize", _minSize);
    fields.Required("maxSize", _maxSize);
    fields.Optional("followsTarget", _followsTarget);
  }

  void SetTarget(engine::Ref<engine::Object> target) { _target = target; }

 private:
  void Update() override {
    if (!_target) return;
    const float nearness = engine::InverseLerp(_trackingTargetMaxY, _trackingTargetMinY, _target->LocalPosition().y);
    GetObject().SetLocalScale(engine::Lerp(_minSize, _maxSize, nearness));
    if (_followsTarget) GetObject().SetX(_target->Position().x);
  }

  engine::Ref<engine::Object> _target;
  float _trackingTargetMaxY = 0;  ///< the target's local height at which the shadow is smallest
  float _trackingTargetMinY = 0;
  engine::Vec2 _minSize{0};
  engine::Vec2 _maxSize{1};
  bool _followsTarget = false;
};

}  // namespace Game::Scripts::Common
