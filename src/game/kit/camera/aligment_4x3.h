#pragma once

#include "engine/scene/component.h"

namespace Game {

/// Gives its object another place on a 4:3 screen, whatever its `QEL::Alignment` says.
class Aligment4x3 final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("localPosition", _localPosition); }

 private:
  void Start() override;

  engine::Vec2 _localPosition{0};
};

}  // namespace Game
