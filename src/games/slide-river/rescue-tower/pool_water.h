#pragma once

#include "engine/physics/touch.h"
#include "engine/scene/template.h"

namespace ResqueTower {

/// The open water. A tap that misses every swimmer still makes a little splash.
class PoolWater final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("splash", _splash); }

 private:
  void OnPress(const engine::Touch& touch) override;

  engine::Asset<engine::Template> _splash;
};

}  // namespace ResqueTower
