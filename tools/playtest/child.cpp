/*
 * Turns a seed into a pace and a rate of mistakes, and plays gestures by feeding touches and keys
 * to the game's input. The gestures are coroutines: they wait for real time or the next frame, so
 * the game runs between a press and its release.
 */
#include "playtest/child.h"

#include "engine/core/log.h"
#include "engine/input/feed.h"
#include "playtest/session.h"
#include "playtest/sight.h"

namespace playtest {
namespace {

using namespace engine;

constexpr float kTapSeconds = 0.08f;
constexpr float kQuickestThought = 0.5f;
constexpr float kSlowestThought = 3;
constexpr float kMostBlunders = 0.45f;

}  // namespace

// Seeds 1, 2, 3, 4, 5 run from the deftest to the clumsiest, and so on round.
Child::Child(uint64_t seed, FingerId finger)
    : _whim(RandomSource(seed).Fork()), _finger(finger), _clumsiness(static_cast<float>((seed + 4) % 5) / 4) {}

void Child::Press(Vec2 point) { Feed::Press(_finger, point); }
void Child::Move(Vec2 point) { Feed::Move(_finger, point); }
void Child::Release() { Feed::Release(_finger); }

// A finger on the glass can't reach past its edge, so neither can the scripted one.
Routine Child::Tap(Vec2 point) {
  if (!InWindow(point)) {
    Log::Error("A tap at {:.0f}, {:.0f} is off the screen", point.x, point.y);
    // Even a refused tap takes a frame, so a caller that tries again in a loop still lets the game
    // go on.
    co_await NextFrame();
    co_return;
  }
  Press(point);
  co_await RealSeconds(kTapSeconds);
  Release();
  co_await NextFrame();
}

Routine Child::TapOn(Ref<Object> object) {
  if (object) co_await Tap(TouchPoint(*object));
}

Routine Child::TapWhenShown(std::string path) {
  while (!IsSettled() || !Stage::Find(path)) co_await RealSeconds(kQuickestThought);
  co_await Think();
  // Looked up again, because the object may have gone during the pause; TapOn then does nothing.
  co_await TapOn(Stage::Find(path));
}

Routine Child::Drag(Vec2 from, Vec2 to, float seconds) {
  Press(from);
  // With zero seconds the loop is skipped, so the division below never meets a zero and the finger
  // lifts where it went down.
  for (float elapsed = 0; elapsed < seconds;) {
    co_await NextFrame();
    elapsed += Time::Delta(Clock::Real);
    Move(Lerp(from, to, elapsed / seconds));
  }
  Release();
  co_await NextFrame();
}

Routine Child::Strike(Key key) {
  Feed::KeyDown(key);
  Feed::KeyUp(key);
  co_await NextFrame();
}

Wait Child::Think() {
  // Seed 3 has a clumsiness of 0.5: the middle is 1.75 s, and the pause falls between about 1.2
  // and 2.3 s.
  return RealSeconds(Lerp(kQuickestThought, kSlowestThought, _clumsiness) * _whim.Range(0.7f, 1.3f));
}

// Seed 1, at clumsiness 0, never blunders; seed 5, at 1, does so 45% of the time.
bool Child::Blunders() { return _whim.Value() < _clumsiness * kMostBlunders; }

}  // namespace playtest
