#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace Game {

/// Makes its object swell and shrink for ever, to draw the eye.
class AutoScaleScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("time", _time); }

  /// Goes on pulsing, beginning with a swell or with a shrink.
  void DoScale(bool swell) {
    _pulse.Kill();
    const auto turn = [this, swell] { DoScale(!swell); };
    _pulse = engine::ScaleTo(GetObject(), swell ? _scale * kSwell : _scale, _time).OnComplete({this, turn});
  }

 private:
  static constexpr float kSwell = 1.3f;

  void Start() override {
    _scale = GetObject().LocalScale();
    DoScale(true);
  }

  float _time = 0.4f;  ///< seconds each way
  engine::Vec2 _scale{1};
  engine::Tween _pulse;
};

}  // namespace Game
