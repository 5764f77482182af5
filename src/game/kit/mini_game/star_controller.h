#pragma once

#include "engine/scene/component.h"

namespace Game {

/// A star to pick up. It starts a little off its place, so that a row of them looks strewn by hand.
class StarController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Action("Flesh", this, &StarController::Flesh); }

  /// Shows its child "Flesh", the flash, for a moment.
  void Flesh();

 private:
  void Validate() const override;
  void Start() override;
  engine::Ref<engine::Object> Flash() const { return GetObject().Find("Flesh"); }
  void HideFlash() { Flash()->SetActive(false); }
};

}  // namespace Game
