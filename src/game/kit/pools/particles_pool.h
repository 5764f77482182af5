#pragma once

#include "engine/render/particles/particle_system.h"
#include "engine/scene/template.h"
#include "game/kit/pools/pool_system.h"

namespace Game::Scripts::PoolModule {

/// Copies of an effect that are free again once they have played out.
class ParticlesPool final : public engine::Component,
                            public IPool<engine::ParticleSystem>,
                            public IGetObjectCondition<engine::ParticleSystem>,
                            public IObjectFactory<engine::ParticleSystem> {
 public:
  void Describe(engine::Fields& fields) override;

  /// One that is not playing: the caller places and plays it.
  engine::Ref<engine::ParticleSystem> GetObject() override { return _poolSystem.GetObjectOrNull(this, this); }
  engine::Ref<engine::ParticleSystem> GetObject(Pooled<engine::ParticleSystem> objects) override;
  engine::Ref<engine::ParticleSystem> CreateObject() override;

 private:
  void Validate() const override;

  engine::Asset<engine::Template> _particlePrefab;
  engine::Ref<engine::Object> _particlesParent;
  PoolSystem<engine::ParticleSystem> _poolSystem;
};

}  // namespace Game::Scripts::PoolModule
