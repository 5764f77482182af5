#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/audio/sound_output.h"

namespace engine {

/// The machine's sound device. A thread of its own opens it and decodes for it, so that neither holds up a frame and
/// a slow frame never starves the music. Without a device it says so once.
class Speakers final : public SoundOutput {
 public:
  /// Keeps OpenAL's own messages off the terminal, unless the user has asked for them. It changes the environment, so
  /// call it before there are other threads.
  static void QuietOpenAl();

  Speakers();

  void Follow(std::vector<MixOrder> orders) override;

 private:
  void Run(const std::stop_token& stop);
  std::vector<MixOrder> AwaitOrders(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _ordered;
  std::vector<MixOrder> _orders;
  std::jthread _thread;  // last, so that it is joined first
};

}  // namespace engine
