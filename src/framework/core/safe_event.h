#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "framework/core/catched_exception.h"

namespace QEL {

/// The framework's event. Unlike the engine's, it holds a subscriber at most once, and drops one that fails.
/// A subscriber leaves by itself when its owner ends; any may come or go while the event is invoked.
template <class... Args>
class SafeEvent {
 public:
  using Subscriber = engine::Callback<Args...>;

  SafeEvent() = default;
  explicit SafeEvent(Subscriber subscriber) { Add(std::move(subscriber)); }
  SafeEvent(SafeEvent&&) = default;
  SafeEvent& operator=(SafeEvent&&) = default;

  /// Appends the subscriber, unless it is empty or already held.
  void Add(Subscriber subscriber) {
    std::erase_if(_slots, [](const Slot& slot) { return !*slot; });
    if (subscriber && !Find(subscriber)) _slots.push_back(std::make_shared<Subscriber>(std::move(subscriber)));
  }

  void Remove(const Subscriber& subscriber) {
    if (const Slot slot = Find(subscriber)) *slot = nullptr;
  }

  void Clear() {
    for (const Slot& slot : std::exchange(_slots, {})) *slot = nullptr;
  }

  /// Calls the subscribers in order.
  void Invoke(Args... args) const { Call(_slots, std::forward<Args>(args)...); }
  /// Lets go of the subscribers and then calls them. Those that subscribe meanwhile stay.
  void InvokeAndClear(Args... args) { Call(std::exchange(_slots, {}), std::forward<Args>(args)...); }

  int Count() const {
    return static_cast<int>(std::ranges::count_if(_slots, [](const Slot& slot) { return static_cast<bool>(*slot); }));
  }
  /// Whether anybody listens.
  explicit operator bool() const { return Count() > 0; }

  /// The subscribers in order.
  std::vector<Subscriber> GetInvocationList() const {
    std::vector<Subscriber> subscribers;
    for (const Slot& slot : _slots) {
      if (*slot) subscribers.push_back(*slot);
    }
    return subscribers;
  }

 private:
  /// Shared with the calls in progress, so that they see who has left.
  using Slot = std::shared_ptr<Subscriber>;

  Slot Find(const Subscriber& subscriber) const {
    const auto found = std::ranges::find_if(_slots, [&](const Slot& slot) { return *slot == subscriber; });
    return found == _slots.end() ? nullptr : *found;
  }

  // A copy of the list, since a subscriber may subscribe or leave while the others are called.
  static void Call(std::vector<Slot> slots, Args... args) {  // NOLINT(performance-unnecessary-value-param)
    for (const Slot& slot : slots) {
      if (!CatchedException::Guard("SafeEvent", [&] { (*slot)(args...); })) *slot = nullptr;
    }
  }

  std::vector<Slot> _slots;
};

}  // namespace QEL
