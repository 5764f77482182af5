#pragma once

#include "engine/physics/touch.h"
#include "engine/scene/component.h"

namespace SandBox {

/// A spot in the sand where one toy lies. Its index comes from its name, "1" to "15"; a tap digs there and squashes it.
class Number final : public engine::Component, public engine::TouchListener {
 public:
  static constexpr float kSquashSeconds = 0.05f;

  void Describe(engine::Fields& fields) override;

  /// The toy kind that lies here.
  int value = 0;
  /// The spot's index.
  int number = 0;

  /// The index that a spot's name gives it, or -1 when the name is not a number from 1.
  static int IndexFromName(std::string_view name);

 private:
  void Awake() override;
  void OnPress(const engine::Touch& touch) override;

  engine::Vec2 startScale{1};
};

}  // namespace SandBox
