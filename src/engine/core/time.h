#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

/// Game time follows the time scale and stands still in a pause; real time does not.
enum class Clock { Game, Real };

/// The engine's clocks. They move once a frame, so nothing in the game ever reads the machine's own.
namespace Time {

/// The length of a physics step in game seconds.
inline constexpr float kFixedStep = 0.02f;

/// Seconds since the last frame; inside a physics step, game time answers `kFixedStep`.
float Delta(Clock clock = Clock::Game);
/// Seconds since the app started.
float Now(Clock clock = Clock::Game);
/// The number of the present frame; the first is 1.
int64_t Frame();
/// The present date and time of day.
std::chrono::sys_seconds Date();

/// Game seconds per real second, from the next frame on.
float Scale();
void SetScale(float scale);

/// How far game time has run past the last physics step, 0 to 1.
float FixedStepFraction();

}  // namespace Time

/// A moment on one of the clocks. It stays exact however long the app has run.
class Deadline {
 public:
  Deadline() = default;
  /// The moment `seconds` from now.
  explicit Deadline(float seconds, Clock clock = Clock::Game);

  bool HasPassed() const;
  void Postpone(float seconds) { _moment += seconds; }

 private:
  double _moment = 0;
  Clock _clock = Clock::Game;
};

namespace detail {

void SetStartDate(std::chrono::sys_seconds date);
void AdvanceClocks(float realSeconds);
/// Begins the next physics step that is due. Call until it answers false.
bool TakeFixedStep();

}  // namespace detail
}  // namespace engine
