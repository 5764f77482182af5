#pragma once

#include "engine/scene/template.h"
#include "game/kit/pools/pool_system.h"

namespace Game::Scripts::AnimatedObjectsFlightModule {

/// Something small that can be flown to a counter.
class IFlightObject {
 public:
  virtual ~IFlightObject() = default;
  /// The object that is moved.
  virtual engine::Object& GetPlacement() const = 0;
  /// Hides it on arrival.
  virtual void Disable() = 0;
};

class IFlightObjectFactory {
 public:
  virtual ~IFlightObjectFactory() = default;
  /// One that is ready to fly.
  virtual engine::Ref<IFlightObject> CreateObject() = 0;
};

class FlightObject final : public engine::Component, public IFlightObject {
 public:
  engine::Object& GetPlacement() const override { return GetObject(); }
  void Disable() override { GetObject().SetActive(false); }
};

/// Hands out copies of a template, and uses again those that have arrived.
class FlightObjectFactory final : public engine::Component, public IFlightObjectFactory {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Ref<IFlightObject> CreateObject() override;

 private:
  void Validate() const override;

  engine::Asset<engine::Template> _prefab;
  engine::Ref<engine::Object> _parent;
  PoolModule::PoolSystem<FlightObject> _pool;
};

}  // namespace Game::Scripts::AnimatedObjectsFlightModule
