#include "engine/audio/speakers.h"

#include <dlfcn.h>

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

using MachineClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kFeedPeriod(20);
/// So long after the last sound the device rests: by then it has sounded all that it held, and a short silence between
/// two sounds does not stop and start it.
constexpr std::chrono::seconds kQuietBeforeRest(1);

void IgnoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

/// ALSA, which OpenAL tries among others, prints a page of its own when it finds no card.
void QuietAlsa() {
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  void* setHandler = alsa ? dlsym(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaMessage))>(setHandler)(&IgnoreAlsaMessage);
}

}  // namespace

void Speakers::QuietOpenAl() { setenv("ALSOFT_LOGLEVEL", "0", 0); }

Speakers::Speakers() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

void Speakers::Follow(std::vector<MixOrder> orders) {
  const std::scoped_lock lock(_mutex);
  std::ranges::move(orders, std::back_inserter(_orders));
  _ordered.notify_one();
}

void Speakers::Run(const std::stop_token& stop) {
  QuietAlsa();
  std::optional<Mixer> mixer;
  try {
    mixer.emplace(Mixer::Output::Speakers);
  } catch (const std::runtime_error&) {
    Log::Warning("There is no sound device; the game goes on in silence.");
  }
  MachineClock::time_point quietSince = MachineClock::now();
  bool resting = false;
  while (!stop.stop_requested()) {
    std::optional<MachineClock::time_point> wake;
    if (mixer && mixer->IsPlaying()) {
      wake = MachineClock::now() + kFeedPeriod;
    } else if (mixer && !resting) {
      wake = quietSince + kQuietBeforeRest;
    }
    const std::vector<MixOrder> orders = AwaitOrders(stop, wake);
    if (!mixer) continue;
    if (!orders.empty() && std::exchange(resting, false)) mixer->Rest(false);
    mixer->Follow(orders);
    mixer->Feed();
    if (mixer->IsPlaying()) {
      quietSince = MachineClock::now();
    } else if (!resting && MachineClock::now() - quietSince >= kQuietBeforeRest) {
      resting = true;
      mixer->Rest(true);
    }
  }
}

std::vector<MixOrder> Speakers::AwaitOrders(const std::stop_token& stop,
                                            std::optional<MachineClock::time_point> until) {
  std::unique_lock lock(_mutex);
  const auto ordered = [this] { return !_orders.empty(); };
  if (until) {
    _ordered.wait_until(lock, stop, *until, ordered);
  } else {
    _ordered.wait(lock, stop, ordered);
  }
  return std::exchange(_orders, {});
}

}  // namespace engine
