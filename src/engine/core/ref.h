#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/owner.h"

namespace engine {

/// Thrown by the use of a `Ref` that was never set or whose target is gone.
class EmptyReference : public std::logic_error {
 public:
  EmptyReference() : std::logic_error("an empty reference was used") {}
};

/// The id of an owner, also when it is known only by one of its interfaces.
template <class T>
OwnerId IdOf(const T* target) {
  if constexpr (std::derived_from<T, Owner>) {
    return target ? target->Id() : OwnerId();
  } else {
    const auto* owner = dynamic_cast<const Owner*>(target);
    if (target && !owner) throw std::logic_error("only an engine::Owner can be referred to");
    return IdOf(owner);
  }
}

/// A checked handle to an `Owner`, or to an interface of one. It reads as empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : _target(target), _id(IdOf(target)) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : _target(other.Get()), _id(other.Id()) {}

  /// The target, or null. Do not keep the pointer beyond the frame.
  T* Get() const { return _id.IsAlive() ? _target : nullptr; }
  OwnerId Id() const { return _id; }
  /// The same target as another type; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  explicit operator bool() const { return _id.IsAlive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!_id.IsAlive()) throw EmptyReference();
    return *_target;
  }

  /// All empty references are equal.
  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

 private:
  T* _target = nullptr;
  OwnerId _id;
};

/// A parameter that takes an owner in any of its forms: `this`, a reference, a `Ref` or `kForever`.
/// It also knows the owner's type, where it was given one, to tell whose work takes the time.
struct AnyOwner : OwnerId {
  AnyOwner(OwnerId id) : OwnerId(id) {}
  AnyOwner(const Owner& owner) : OwnerId(owner.Id()), type(&typeid(owner)) {}
  AnyOwner(const Owner* owner) : OwnerId(IdOf(owner)), type(owner ? &typeid(*owner) : nullptr) {}
  template <class T>
  AnyOwner(const Ref<T>& owner) : OwnerId(owner.Id()), type(&typeid(T)) {}

  const std::type_info* type = nullptr;
};

}  // namespace engine
