#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/log.h"

namespace engine {

/// A list of listeners, called in the order they were added. A listener leaves by itself when its owner ends.
/// Anything may happen while the event is raised: one that is removed is not called, one that is added waits for the
/// next time, and the event itself may be destroyed.
template <class... Args>
class Event {
 public:
  using Listener = Callback<Args...>;

  Event() = default;
  Event(Event&&) = default;
  Event& operator=(Event&&) = default;

  /// Adds a listener; one that is added twice is called twice.
  void Add(Listener listener) {
    std::erase_if(_listeners, [](const auto& each) { return !*each; });
    if (listener) _listeners.push_back(std::make_shared<Listener>(std::move(listener)));
  }

  /// Removes the latest listener that equals this one.
  void Remove(const Listener& listener) {
    for (size_t i = _listeners.size(); i-- > 0;) {
      if (*_listeners[i] != listener) continue;
      *_listeners[i] = nullptr;
      return;
    }
  }

  void Clear() {
    for (const auto& each : std::exchange(_listeners, {})) *each = nullptr;
  }

  bool Contains(const Listener& listener) const {
    return std::ranges::any_of(_listeners, [&](const auto& each) { return *each && *each == listener; });
  }

  bool HasListeners() const {
    return std::ranges::any_of(_listeners, [](const auto& each) { return static_cast<bool>(*each); });
  }

  /// Calls every listener, each in its own guard.
  void Raise(Args... args) const { RaiseAs("An event listener", args...); }
  /// The same, with the failure of a listener logged under that name.
  void RaiseAs(std::string_view what, Args... args) const {
    if (_listeners.empty()) return;
    for (const auto& each : std::vector(_listeners)) Guarded(what, [&] { (*each)(args...); });
  }

 private:
  std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace engine
