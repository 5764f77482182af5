#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Game::Scripts::Interfaces {

/// Picks up items of one kind.
template <class T = void>
class ICollector {
 public:
  virtual ~ICollector() = default;
  virtual void Collect(T item) = 0;
};

/// Keeps count of what was picked up, of whatever kind.
template <>
class ICollector<void> {
 public:
  virtual ~ICollector() = default;
  virtual int TotalCount() const = 0;
  /// Raised with how many were picked up, and where in the world.
  virtual engine::Event<int, engine::Vec2>& OnCollected() = 0;
};

/// Can be told from others of its kind.
template <class T>
class IIdentifier {
 public:
  virtual ~IIdentifier() = default;
  virtual T Identifier() const = 0;
};

}  // namespace Game::Scripts::Interfaces
