#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace Game {

/// Tosses a handful of coins from a customer to the till.
class CoinVisualizer final : public engine::Component {
 public:
  /// The first one of the scene; empty when it has none.
  static engine::Ref<CoinVisualizer> Instance();

  void Describe(engine::Fields& fields) override;

  /// Tosses up to so many coins, one after another. The caller starts it.
  engine::Routine ShowInFlight(int count, engine::Vec2 startPosition, engine::Vec2 endPosition);
  /// Tosses one coin from near the start.
  void Clone(engine::Vec2 startPosition, engine::Vec2 endPosition);
  /// The chink of a coin.
  void PlaySound() const;

  /// Raised as each coin lands.
  engine::Event<>& OnEndShow() { return _onEndShow; }
  /// Raised when a whole handful has landed.
  engine::Event<>& OnEndAllShow() { return _onEndAllShow; }

 private:
  void Awake() override;
  void Land(engine::Ref<engine::SpriteRenderer> coin);

  engine::Ref<engine::SpriteRenderer> _coin;
  engine::Ref<engine::ParticleSystem> _particle;
  engine::Asset<engine::SoundClip> _sound;
  float _coinFlightTime = 1;
  float _spawnRadius = 1;
  int _maxCount = 5;
  engine::Event<> _onEndShow;
  engine::Event<> _onEndAllShow;
};

}  // namespace Game
