#pragma once

#include <memory>
#include <vector>

#include "engine/audio/voice.h"
#include "engine/core/owner.h"

namespace engine {

/// Moves every voice on, and keeps the output in step with them. One of the app's globals.
class SoundSystem : public Owner {
 public:
  SoundSystem();

  void Add(const std::shared_ptr<Voice>& voice);
  /// Lets a frame's real seconds pass.
  void Advance(float seconds);
  /// Tells the output what has changed. All that a frame did to a voice arrives at once, so a sound that is started
  /// and then turned down is never heard loud.
  void SendChanges();

 private:
  /// A voice, and what the output was last told of it.
  struct Entry {
    std::weak_ptr<Voice> voice;
    int64_t id = 0;  // 0 until it is started
    Mix mix;
    bool hasLooped = false;
  };

  /// Adds the orders that the entry needs, and answers whether it goes on.
  bool Update(Entry& entry, std::vector<MixOrder>& orders);

  std::vector<Entry> _entries;
  int64_t _lastId = 0;
};

}  // namespace engine
