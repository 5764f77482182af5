#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/callback.h"

namespace QEL {

/// An event that any thread may subscribe to and leave. A change makes a new list, so a raise walks the one it began
/// with. Subscribers are called on the raising thread; off the main one, they must be owned by `kForever`.
template <class... Args>
class SharedEvent {
 public:
  using Subscriber = engine::Callback<Args...>;

  void Add(Subscriber subscriber) {
    Change([&](List& list) { list.push_back(std::move(subscriber)); });
  }

  /// Removes the latest subscriber that equals this one.
  void Remove(const Subscriber& subscriber) {
    Change([&](List& list) {
      const auto found = std::find(list.rbegin(), list.rend(), subscriber);
      if (found != list.rend()) list.erase(std::next(found).base());
    });
  }

  /// Calls the subscribers in order. One that throws ends the raise.
  void Raise(Args... args) const {
    const std::shared_ptr<const List> list = Current();
    for (const Subscriber& subscriber : *list) subscriber(args...);
  }

 private:
  using List = std::vector<Subscriber>;

  std::shared_ptr<const List> Current() const {
    const std::scoped_lock lock(_mutex);
    return _list;
  }

  template <class Edit>
  void Change(Edit edit) {
    const std::scoped_lock lock(_mutex);
    auto list = std::make_shared<List>(*_list);
    edit(*list);
    _list = std::move(list);
  }

  mutable std::mutex _mutex;
  std::shared_ptr<const List> _list = std::make_shared<List>();
};

}  // namespace QEL
