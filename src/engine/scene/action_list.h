#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {

/// One call that content has wired up: "Stand.Exit", "Panel.SetActive(false)". It names an object and an action that
/// one of its components declares. Every object also has `SetActive(flag)` and `Destroy`.
class BoundAction {
 public:
  /// Without an argument in brackets, the action may take the list's own value, which is of type `passed`.
  static BoundAction Read(const Data& text, const std::type_info* passed);
  BoundAction Remapped(const Counterparts& counterparts) const;

  /// Does nothing once the target is gone.
  void Call(const std::any& passed) const;

 private:
  Ref<Owner> _target;
  std::string _name;
  std::any _argument;
};

/// An event that content can also wire: as a field it is one call or a list of them.
/// The wired calls come before the listeners, each in its own guard, and only they are copied with an object.
template <class... Value>
class ActionList : private Event<Value...> {
  static_assert(sizeof...(Value) <= 1, "an action takes one value at most");
  using Listeners = Event<Value...>;

 public:
  using Listeners::Add;
  using Listeners::Clear;
  using Listeners::Contains;
  using Listeners::Remove;

  ActionList() = default;
  /// A copy has the wired calls and no listeners.
  ActionList(const ActionList& other) : Listeners(), _calls(other._calls) {}
  ActionList(ActionList&&) = default;
  ActionList& operator=(const ActionList& other) {
    _calls = other._calls;
    return *this;
  }
  ActionList& operator=(ActionList&&) = default;

  bool IsEmpty() const { return _calls.empty() && !Listeners::HasListeners(); }

  void Raise(Value... value) const { RaiseAs("An action", value...); }
  /// The same, with a call that fails logged under that name.
  void RaiseAs(std::string_view what, Value... value) const {
    for (const BoundAction& call : _calls) Guarded(what, [&] { call.Call(std::any(value...)); });
    Listeners::RaiseAs(what, value...);
  }

 private:
  friend struct Codec<ActionList>;

  std::vector<BoundAction> _calls;
};

template <class... Value>
struct Codec<ActionList<Value...>> {
  static void Read(const Data& data, ActionList<Value...>& list) {
    const std::type_info* passed[] = {&typeid(Value)..., nullptr};
    list._calls.clear();
    for (const Data& call : data.OneOrMany()) {
      if (call) list._calls.push_back(BoundAction::Read(call, passed[0]));
    }
  }

  static void Copy(const ActionList<Value...>& from, ActionList<Value...>& to, const Counterparts& counterparts) {
    to._calls.clear();
    for (const BoundAction& call : from._calls) to._calls.push_back(call.Remapped(counterparts));
  }
};

}  // namespace engine
