#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/sound_clip.h"
#include "engine/content/resources.h"

namespace QEL::Localization {

/// Sound clips by name, in any case. Of two with one name the first stays, and the second is a logged error.
class SoundTable {
 public:
  void Add(const engine::Asset<engine::SoundClip>& clip);
  /// Adds every clip of a resource folder. No file is opened until its clip is asked for, so hundreds cost little.
  void AddFolder(std::string_view folder);

  /// The clip, or none. A file that is no sound is a logged error, and none.
  engine::Asset<engine::SoundClip> Find(std::string_view name);

  bool IsEmpty() const { return _entries.empty(); }
  void Clear() { _entries.clear(); }

 private:
  struct Entry {
    std::string resource;
    engine::Asset<engine::SoundClip> clip;
  };

  void Insert(const std::string& name, const Entry& entry);

  std::map<std::string, Entry> _entries;
};

}  // namespace QEL::Localization
