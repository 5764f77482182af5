#pragma once

#include "engine/physics/contact_listener.h"

namespace engine {

/// Fills its object's trigger with water up to a level, in which dynamic bodies float and are slowed.
class Buoyancy final : public Component, public ContactListener {
 public:
  void Describe(Fields& fields) override;

 private:
  void Validate() const override;
  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;

  /// The water's height in the object's own space.
  float _surface = 0;
  /// What is less dense than this floats.
  float _density = 2;
  float _drag = 1;
  float _angularDrag = 1;
};

}  // namespace engine
