#pragma once

#include "engine/scene/component.h"

namespace StartVideo {

/// The wheel's pointer, which each passing peg pushes aside and lets snap back.
class WheelFlapper final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("disc", _disc); }

 private:
  void LateUpdate() override;

  engine::Ref<engine::Object> _disc;
};

}  // namespace StartVideo
