/*
 * Runs a toss as a routine that clones the coin prefab at short intervals and lets each clone fly,
 * land, fade and destroy itself on its own. Landing raises one event per coin, to which the class
 * also ties its own sound, and the routine raises a second event at the end. The two paths are
 * joined only by time: the routine does not count landings, but waits out the flight.
 */
#include "game/kit/mini_game/coin_visualizer.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/kit/helpers/published.h"

namespace Game {

using namespace engine;

namespace {

constexpr float kSecondsBetweenCoins = 0.05f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kJumpHeight = 1;

}  // namespace

Ref<CoinVisualizer> CoinVisualizer::Instance() { return Published<CoinVisualizer>::Instance(); }

void CoinVisualizer::Describe(Fields& fields) {
  fields.Required("coin", _coin);
  fields.Optional("particle", _particle);
  fields.Optional("sound", _sound);
  fields.Optional("coinFlightTime", _coinFlightTime);
  fields.Optional("spawnRadius", _spawnRadius);
  fields.Optional("maxCount", _maxCount);
}

void CoinVisualizer::Awake() {
  Published<CoinVisualizer>::PublishFirst(this);
  // The sound is a listener like any other, so it plays once for each coin that lands, also for
  // coins tossed by calling Clone directly.
  _onEndShow.Add({this, &CoinVisualizer::PlaySound});
}

Routine CoinVisualizer::ShowInFlight(int count, Vec2 startPosition, Vec2 endPosition) {
  // A count of 12 with a limit of 5 tosses 5 coins. A count of 0 tosses none, but the particles,
  // the wait and the closing event still follow.
  for (int tossed = 0; tossed < std::min(count, _maxCount); ++tossed) {
    Clone(startPosition, endPosition);
    co_await Seconds(kSecondsBetweenCoins);
  }
  if (_particle) {
    _particle->GetObject().SetPosition(endPosition);
    _particle->Play();
  }
  // The last coin set off one interval before this wait begins, so a wait of one flight time
  // outlasts its flight.
  co_await Seconds(_coinFlightTime);
  _onEndAllShow.Raise();
}

void CoinVisualizer::Clone(Vec2 startPosition, Vec2 endPosition) {
  // Each axis is drawn by itself, so the coins start within a square around the point, not a
  // circle.
  const auto scatter = [this] { return Random().Range(-_spawnRadius, _spawnRadius); };
  const Vec3 offset{scatter(), scatter(), scatter()};
  const auto coin = Instantiate(_coin, {.position = startPosition + Vec2(offset), .active = true});
  coin->GetObject().SetDepth(offset.z);
  FadeTo(coin, 1, kFadeSeconds);
  const auto land = [this, coin] { Land(coin); };
  JumpTo(coin->GetObject(), endPosition, kJumpHeight, 1, _coinFlightTime).OnComplete({this, land});
}

void CoinVisualizer::Land(Ref<SpriteRenderer> coin) {
  _onEndShow.Raise();
  FadeTo(coin, 0, kFadeSeconds);
  // The delay equals the fade's length, so the coin stays until it has faded out.
  Destroy(coin->GetObject(), kFadeSeconds);
}

void CoinVisualizer::PlaySound() const {
  if (_sound) QEL::AudioController::PlaySound(_sound);
}

}  // namespace Game
