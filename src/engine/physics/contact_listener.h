#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A component that also derives from this hears what the colliders of its object touch; on a body's object, what any
/// of the body's colliders touch. The calls come after each physics step and may change anything.
///
/// `Enter` comes in the first step of a contact, `Stay` in each later one, and `Exit` when it ends, also because a
/// collider was switched off. A collider that has been destroyed makes no `Exit`.
class ContactListener {
 public:
  /// Two colliders overlap, of which one or both are triggers.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  /// Two solid colliders touch, of which one or both belong to a dynamic body.
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  virtual void OnCollisionStay(Collider& /*other*/) {}
  virtual void OnCollisionExit(Collider& /*other*/) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace engine
