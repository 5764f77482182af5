#pragma once

#include "game/kit/shows/flight_object.h"

namespace Game::Scripts::AnimatedObjectsFlightModule {

/// Coins, or the like, that burst out of a point and fly one after another to a counter.
class AnimatedObjectsFlight {
 public:
  explicit AnimatedObjectsFlight(engine::Ref<IFlightObjectFactory> factory = nullptr) : _flightObjectFactory(factory) {}

  /// Flies at most `maxCount` objects, which share `count` among them. The callbacks get each one's share as it sets
  /// off and as it arrives. Flights may overlap, and go on by themselves.
  void Play(int count, int maxCount, engine::Vec2 from, engine::Vec2 to, const engine::Callback<int>& onSpawn = {},
            const engine::Callback<int>& onCollected = {}) const;

  /// The share of one of so many objects. All the shares add up to `count`.
  static int CalculatePartOfCount(int index, int count, int objects);

 private:
  engine::Ref<IFlightObjectFactory> _flightObjectFactory;
};

}  // namespace Game::Scripts::AnimatedObjectsFlightModule
