#pragma once

#include <vector>

#include "engine/render/picture.h"
#include "game/kit/helpers/bag.h"
#include "game/kit/pools/pool.h"

namespace Game::Scripts {

/// Lets balloons of many colours and sizes rise past the top of the screen.
class BalloonsController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Releases so many, one after another.
  void Show(int count) { StartRoutine(Release(count)); }
  /// Takes all away at once, and releases no more.
  void Hide();

  /// Every picture and every starting place is used once before any comes again.
  engine::Asset<engine::Picture> GetRandomSprite() { return _spritesLeft.Draw(_sprites); }
  engine::Vec2 GetRandomPosition();
  float GetRandomScale() const;
  engine::Vec2 GetRandomDestination(engine::Vec2 startPosition) const;

 private:
  engine::Routine Release(int count);
  void ReleaseOne();

  std::vector<engine::Ref<engine::Object>> _spawnPoints;
  std::vector<engine::Asset<engine::Picture>> _sprites;
  engine::Ref<Pool> _pool;
  float _minFlyingTime = 5;
  float _maxFlyingTime = 6;
  float _minDelay = 0.5f;
  float _maxDelay = 2;
  float _minScale = 2;
  float _maxScale = 3;
  float _deltaX = 0.5f;  ///< the most that one drifts sideways
  float _y = 8;          ///< the height in the world at which flights end

  Bag<engine::Asset<engine::Picture>> _spritesLeft;
  Bag<engine::Ref<engine::Object>> _spawnPointsLeft;
};

}  // namespace Game::Scripts
