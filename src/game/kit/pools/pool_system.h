#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/component.h"

/// Pools of components, with a free choice of what counts as free and of how a new one is made.
namespace Game::Scripts::PoolModule {

template <class T>
using Pooled = std::span<const engine::Ref<T>>;

template <class T>
class IPool {
 public:
  virtual ~IPool() = default;
  /// One that is ready for use.
  virtual engine::Ref<T> GetObject() = 0;
};

template <class T>
class IGetObjectCondition {
 public:
  virtual ~IGetObjectCondition() = default;
  /// A free one of these, or none.
  virtual engine::Ref<T> GetObject(Pooled<T> objects) = 0;
};

template <class T>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  /// A new one, or none.
  virtual engine::Ref<T> CreateObject() = 0;
};

/// Remembers all that it has had made. It never activates, places or resets them.
template <class T>
class PoolSystem {
 public:
  /// A free one, or else a new one. Either argument may be null.
  engine::Ref<T> GetObjectOrNull(IGetObjectCondition<T>* condition, IObjectFactory<T>* factory) {
    std::erase(_objects, engine::Ref<T>());
    if (const engine::Ref<T> free = condition ? condition->GetObject(_objects) : nullptr) return free;
    const engine::Ref<T> made = factory ? factory->CreateObject() : nullptr;
    if (made) _objects.push_back(made);
    return made;
  }

 private:
  std::vector<engine::Ref<T>> _objects;
};

template <class T>
class ActionGetObjectCondition final : public IGetObjectCondition<T> {
 public:
  using Function = std::function<engine::Ref<T>(Pooled<T>)>;

  explicit ActionGetObjectCondition(Function condition) : _getObjectCondition(std::move(condition)) {}
  engine::Ref<T> GetObject(Pooled<T> objects) override { return _getObjectCondition(objects); }

 private:
  Function _getObjectCondition;
};

template <class T>
class ActionObjectFactory final : public IObjectFactory<T> {
 public:
  using Function = std::function<engine::Ref<T>()>;

  explicit ActionObjectFactory(Function factory) : _actionFactory(std::move(factory)) {}
  engine::Ref<T> CreateObject() override { return _actionFactory(); }

 private:
  Function _actionFactory;
};

/// Picks the first whose own object is switched on.
template <class T>
class ActiveObjectCondition final : public IGetObjectCondition<T> {
 public:
  engine::Ref<T> GetObject(Pooled<T> objects) override {
    for (const engine::Ref<T>& each : objects) {
      if (each->GetObject().IsActiveSelf()) return each;
    }
    return nullptr;
  }
};

}  // namespace Game::Scripts::PoolModule
