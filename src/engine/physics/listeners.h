#pragma once

#include <vector>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

/// The running components that have one interface, gathered before any of them is called, so that what the first does
/// cannot keep the news from the rest.
template <class Interface>
class Listeners {
 public:
  void Gather(const Object& object) {
    for (const Ref<Interface>& listener : object.GetAll<Interface>()) {
      if (listener.template As<Component>()->IsActiveAndEnabled()) _listeners.push_back(listener);
    }
  }

  /// Calls each in its own guard.
  template <class Argument>
  void Tell(std::string_view what, void (Interface::*hook)(Argument&), std::type_identity_t<Argument>& argument) const {
    for (const Ref<Interface>& listener : _listeners) Guarded(what, [&] { ((*listener).*hook)(argument); });
  }

 private:
  std::vector<Ref<Interface>> _listeners;
};

}  // namespace engine
