/*
 * Declares both ends of a pick-up and the collector between them. Collector has two faces: the
 * interface typed for diamonds, which Diamond looks up on whatever touches it, and the untyped
 * one, which the view subscribes to, so neither end needs to know the class itself. The view must
 * be given its collector through SetCollector before it reacts to collections.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/physics/contact_listener.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/text.h"
#include "game/kit/helpers/collector.h"
#include "game/kit/placing/position_calculation.h"
#include "game/kit/shows/animated_objects_flight.h"

/// Diamonds to pick up, and the counter that they fly to.
namespace Game::Quoddle::Zuzed::Scripts {

// Switches its object off after a collection and does not switch it on again itself; what touches
// it without a diamond collector leaves it lying.
class Diamond final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;
  int Count() const { return _count; }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::ParticleSystem> _particleSystem;
  std::string _starCollectedSound;
  int _count = 1;
};

/// The diamonds on the screen: a collection flies there in small copies, and the number goes up as each arrives.
class CollectorCounterView final : public engine::Component {
 public:
  /// No more copies than this fly for one collection.
  static constexpr int kMostFlyingCopies = 10;

  void Describe(engine::Fields& fields) override;

  // Replaces the collector followed so far; null leaves the view following none.
  void SetCollector(engine::Ref<::Game::Scripts::Interfaces::ICollector<>> collector);
  // The position goes through the calculation when there is one, and is otherwise taken as already
  // fit for the flight.
  void PlayCollectAnimation(int count, engine::Vec2 position,
                            engine::Ref<::Game::Scripts::Common::PositionCalculation> positionCalculation);
  // Lags behind the collector's TotalCount() while copies are in the air.
  int ShownCount() const { return _count; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void OnCollected(int count, engine::Vec2 position) { PlayCollectAnimation(count, position, _positionCalculation); }
  void OnArrived(int share);

  engine::Ref<engine::Text> _text;
  engine::Ref<::Game::Scripts::AnimatedObjectsFlightModule::IFlightObjectFactory> _flightObjectFactory;
  engine::Ref<::Game::Scripts::Common::PositionCalculation> _positionCalculation;
  int _count = 0;
  engine::Ref<::Game::Scripts::Interfaces::ICollector<>> _collector;
  // Empty at first, since the flight needs the factory that Describe fills in after construction.
  std::optional<::Game::Scripts::AnimatedObjectsFlightModule::AnimatedObjectsFlight> _animatedObjectsFlight;
};

}  // namespace Game::Quoddle::Zuzed::Scripts

namespace Game::ZoverOzura2::Scripts::CollectSystem {

/// The rider's diamonds.
class Collector final : public engine::Component,
                        public ::Game::Scripts::Interfaces::ICollector<engine::Ref<Quoddle::Zuzed::Scripts::Diamond>>,
                        public ::Game::Scripts::Interfaces::ICollector<> {
 public:
  void Collect(engine::Ref<Quoddle::Zuzed::Scripts::Diamond> collectable) override;
  int TotalCount() const override { return _totalCount; }
  engine::Event<int, engine::Vec2>& OnCollected() override { return _onCollected; }

 private:
  int _totalCount = 0;
  engine::Event<int, engine::Vec2> _onCollected;
};

}  // namespace Game::ZoverOzura2::Scripts::CollectSystem
