#pragma once

#include "engine/core/global.h"
#include "engine/core/ref.h"

namespace Game {

/// The one `T` that the running scene publishes so that its actors can reach it, as a controller's `Instance()`:
///
///     Ref<Stand> Stand::Instance() { return Published<Stand>::Instance(); }
///     void Stand::Awake() { Published<Stand>::Publish(this); }
///
/// One that has been destroyed, with the scene that held it, reads as none, so a second visit never reaches the
/// first visit's.
template <class T>
class Published {
 public:
  /// The published `T`; empty when none was published or it has been destroyed.
  static engine::Ref<T> Instance() { return engine::Global<Slot>().instance; }

  /// Publishes it in the place of any other.
  static void Publish(engine::Ref<T> instance) { engine::Global<Slot>().instance = instance; }

  /// Publishes it unless another one, still alive, came first.
  static void PublishFirst(engine::Ref<T> instance) {
    if (!Instance()) Publish(instance);
  }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
};

}  // namespace Game
