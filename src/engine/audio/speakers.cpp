#include "engine/audio/speakers.h"

#include <dlfcn.h>

#include <cstdlib>
#include <optional>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kFeedPeriod(20);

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
  while (!stop.stop_requested()) {
    const std::vector<MixOrder> orders = AwaitOrders(stop);
    if (!mixer) continue;
    mixer->Follow(orders);
    mixer->Feed();
  }
}

std::vector<MixOrder> Speakers::AwaitOrders(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  _ordered.wait_for(lock, stop, kFeedPeriod, [this] { return !_orders.empty(); });
  return std::exchange(_orders, {});
}

}  // namespace engine
