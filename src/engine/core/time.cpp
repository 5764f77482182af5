/*
 * Holds the game and real clocks, which move only in `AdvanceClocks`, and the physics time, which
 * `TakeFixedStep` brings up to game time in equal steps. Sums are kept as doubles, so small frame
 * times still count after a long run.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/global.h"

namespace engine {
namespace {

/// After a hitch the game slows down for a frame rather than leaping ahead.
constexpr float kLongestFrame = 0.1f;
/// Sixty frames of 1/60 s must make a whole second, whichever way each was rounded.
constexpr double kRounding = 1e-5;

struct Clocks {
  double game = 0;
  double real = 0;
  double stepped = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frame = 0;
  bool inFixedStep = false;
  std::chrono::sys_seconds startDate;

  double Now(Clock clock) const { return clock == Clock::Game ? game : real; }
};

}  // namespace

float Time::Delta(Clock clock) {
  const Clocks& clocks = Global<Clocks>();
  if (clock == Clock::Real) return clocks.realDelta;
  return clocks.inFixedStep ? kFixedStep : clocks.gameDelta;
}

float Time::Now(Clock clock) { return static_cast<float>(Global<Clocks>().Now(clock)); }

int64_t Time::Frame() { return Global<Clocks>().frame; }

std::chrono::sys_seconds Time::Date() {
  const Clocks& clocks = Global<Clocks>();
  return clocks.startDate + std::chrono::seconds(static_cast<int64_t>(clocks.real));
}

float Time::Scale() { return Global<Clocks>().scale; }

// A negative scale becomes 0, which stops game time. The present frame keeps the delta it already
// has.
void Time::SetScale(float scale) { Global<Clocks>().scale = std::max(0.f, scale); }

float Time::FixedStepFraction() {
  const Clocks& clocks = Global<Clocks>();
  // The clamp matters below too: the rounding allowance may let a step end slightly ahead of game
  // time.
  return std::clamp(static_cast<float>(clocks.game - clocks.stepped) / kFixedStep, 0.f, 1.f);
}

Deadline::Deadline(float seconds, Clock clock) : _moment(Global<Clocks>().Now(clock) + seconds), _clock(clock) {}

bool Deadline::HasPassed() const { return Global<Clocks>().Now(_clock) + kRounding >= _moment; }

void detail::SetStartDate(std::chrono::sys_seconds date) { Global<Clocks>().startDate = date; }

void detail::AdvanceClocks(float realSeconds) {
  Clocks& clocks = Global<Clocks>();
  ++clocks.frame;
  clocks.realDelta = realSeconds;
  // The cap comes before the scale: a frame of 0.5 s at scale 2 moves the game by 0.2 s, and the
  // real clock by the full 0.5 s.
  clocks.gameDelta = std::min(realSeconds, kLongestFrame) * clocks.scale;
  clocks.real += clocks.realDelta;
  clocks.game += clocks.gameDelta;
}

bool detail::TakeFixedStep() {
  Clocks& clocks = Global<Clocks>();
  // With the game at 0.05 and no step taken, steps end at 0.02 and 0.04, and the third call
  // answers false. That last call also clears the flag, so `Delta` answers the frame's time again.
  clocks.inFixedStep = clocks.stepped + Time::kFixedStep <= clocks.game + kRounding;
  if (clocks.inFixedStep) clocks.stepped += Time::kFixedStep;
  return clocks.inFixedStep;
}

}  // namespace engine
