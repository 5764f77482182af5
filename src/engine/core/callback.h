#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

/// Something to call later, tied to an owner: once the owner is gone, calling it does nothing.
///
///     {this, &Stand::Close}            a method
///     {this, [this] { Close(); }}      a lambda; one that captures must name its owner
///     &SaveAll, [] { SaveAll(); }      a function, or a lambda that captures nothing
///
/// The callee may leave out all the arguments. Callbacks of the same owner and method are equal, and so are copies of
/// one lambda callback; that is how they are removed from events.
template <class... Args>
class Callback {
  template <class F, class... Bound>
  static constexpr bool kFits = std::invocable<F&, Bound..., Args...> || std::invocable<F&, Bound...>;

 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
    requires(std::is_empty_v<F> || std::is_pointer_v<F>) && kFits<F>
  Callback(F function) : Callback(kForever, function) {}

  template <class F>
    requires(!std::is_member_pointer_v<F> && kFits<F>)
  Callback(AnyOwner owner, F function) : _owner(owner), _body(std::make_shared<Holder<F>>(std::move(function))) {}

  template <class T, class M>
    requires std::is_member_function_pointer_v<M> && kFits<M, T*>
  Callback(T* owner, M method) : Callback(IdOf(owner), Method<M>{owner, method}) {}

  template <class T, class M>
    requires std::is_member_function_pointer_v<M> && kFits<M, T*>
  Callback(const Ref<T>& owner, M method) : Callback(owner.Get(), method) {}

  /// Whether it is set and its owner still exists.
  explicit operator bool() const { return _body && _owner.IsAlive(); }
  OwnerId GetOwner() const { return _owner; }

  /// Calls it, if there is anything to call. A failure goes to the caller; see `Guarded`.
  void operator()(Args... args) const {
    if (!*this) return;
    const auto body = _body;  // the callee may overwrite this very callback
    body->Call(args...);
  }

  bool operator==(const Callback& other) const {
    return _owner == other._owner && (_body == other._body || (_body && other._body && _body->Equals(*other._body)));
  }

 private:
  struct Body {
    virtual ~Body() = default;
    virtual void Call(Args... args) = 0;
    virtual bool Equals(const Body& other) const = 0;
  };

  template <class M>
  struct Method;
  template <class Signature, class Class>
  struct Method<Signature Class::*> {
    std::conditional_t<kFits<Signature Class::*, const Class*>, const Class*, Class*> target;
    Signature Class::* method;

    void operator()(Args... args) const {
      if constexpr (std::invocable<Signature Class::*, Class*, Args...>) {
        (target->*method)(args...);
      } else {
        (target->*method)();
      }
    }
    bool operator==(const Method&) const = default;
  };

  template <class F>
  struct Holder final : Body {
    F function;

    explicit Holder(F f) : function(std::move(f)) {}
    void Call(Args... args) override {
      if constexpr (std::invocable<F&, Args...>) {
        function(args...);
      } else {
        function();
      }
    }
    bool Equals(const Body& other) const override {
      const auto* same = dynamic_cast<const Holder*>(&other);
      if constexpr (std::is_empty_v<F>) {
        return same != nullptr;
      } else if constexpr (std::equality_comparable<F>) {
        return same && same->function == function;
      } else {
        return false;
      }
    }
  };

  OwnerId _owner;
  std::shared_ptr<Body> _body;
};

/// A callback without arguments.
using Action = Callback<>;

}  // namespace engine
