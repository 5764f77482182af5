#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/audio/sound_output.h"

namespace engine {

/// The machine's sound device. A thread of its own opens it and decodes for it, so that neither holds up a frame and
/// a slow frame never starves the music. Without a device it says so once. When nothing has been heard for a while,
/// as when the game is out of sight, the device rests and the thread sleeps until it is given orders.
class Speakers final : public SoundOutput {
 public:
  /// Keeps OpenAL's own messages off the terminal, unless the user has asked for them. It changes the environment, so
  /// call it before there are other threads.
  static void QuietOpenAl();

  Speakers();

  void Follow(std::vector<MixOrder> orders) override;

 private:
  void Run(const std::stop_token& stop);
  /// Waits for orders until `until`, or for as long as it takes without one.
  std::vector<MixOrder> AwaitOrders(const std::stop_token& stop,
                                    std::optional<std::chrono::steady_clock::time_point> until);

  std::mutex _mutex;
  std::condition_variable_any _ordered;
  std::vector<MixOrder> _orders;
  std::jthread _thread;  // last, so that it is joined first
};

}  // namespace engine
