#pragma once

#include <optional>

#include "game/kit/finger_hints/finger_tutorial.h"

namespace BeachFeeding {

/// While its object is active, a hand carries a product from the bar to the first customer, again and again.
class ServingHint final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { _hint.reset(); }

  engine::Ref<engine::Object> _from;
  engine::Ref<engine::Object> _to;
  float _seconds = 1.6f;
  std::optional<QEL_Tutorials::FingerTutorial> _hint;
};

}  // namespace BeachFeeding
