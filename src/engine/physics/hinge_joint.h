#pragma once

#include "engine/physics/rigidbody.h"

namespace engine {

/// Pins its object's body, at one point, to another body or to the world. It is free to turn about the pin.
class HingeJoint final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("anchor", _anchor);
    fields.Optional("connectedBody", _connectedBody);
  }

  /// The pin, in the object's own space.
  Vec2 Anchor() const { return _anchor; }
  /// Empty for a pin in the world.
  Ref<Rigidbody> ConnectedBody() const { return _connectedBody; }

 private:
  Vec2 _anchor{0};
  Ref<Rigidbody> _connectedBody;
};

}  // namespace engine
