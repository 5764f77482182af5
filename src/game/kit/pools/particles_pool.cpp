/*
 * Supplies PoolSystem with both of its rules: an effect is free when it is not playing, and a new
 * one is a silenced copy of the prefab. PoolSystem erases destroyed effects before it asks for a
 * free one.
 */
#include "game/kit/pools/particles_pool.h"

#include <stdexcept>

namespace Game::Scripts::PoolModule {

using namespace engine;

void ParticlesPool::Describe(Fields& fields) {
  fields.Required("particlePrefab", _particlePrefab);
  fields.Optional("particlesParent", _particlesParent);
}

void ParticlesPool::Validate() const {
  if (!_particlePrefab->Original().Get<ParticleSystem>()) throw std::invalid_argument("the prefab has no particles");
}

Ref<ParticleSystem> ParticlesPool::GetObject(Pooled<ParticleSystem> objects) {
  for (const Ref<ParticleSystem>& each : objects) {
    // Nothing marks an effect as taken, so until the caller plays it the next request gets the
    // same one.
    if (!each->IsPlaying()) return each;
  }
  return nullptr;
}

Ref<ParticleSystem> ParticlesPool::CreateObject() {
  if (!_particlesParent) _particlesParent = Object::Create("[Particles]");
  const Ref<Object> copy = Instantiate(_particlePrefab);
  copy->SetParent(_particlesParent);

  // The shared effects play as they appear and then remove themselves; a pooled one does neither.
  const Ref<ParticleSystem> effect = copy->Get<ParticleSystem>();
  effect->SetStopAction(StopAction::None);
  // Stop ends the emission, and Clear then removes particles that are already out.
  effect->Stop();
  effect->Clear();
  return effect;
}

}  // namespace Game::Scripts::PoolModule
