/*
 * Keeps sounds in a map keyed by lower-case name, so "Click" and "CLICK" meet in one entry. Insert
 * makes that key for both ways of adding, and Find makes the same one when it looks up.
 */
#include "framework/localization/sound_table.h"

#include "engine/engine.h"
#include "framework/core/debug.h"

namespace QEL::Localization {

using namespace engine;

void SoundTable::Add(const Asset<SoundClip>& clip) { Insert(clip->Name(), {.clip = clip}); }

void SoundTable::AddFolder(std::string_view folder) {
  for (const std::string& resource : Resources::Names<SoundClip>(folder)) {
    // For "Sounds/Click" the key comes from "Click"; without a slash, rfind gives npos, and adding
    // 1 wraps to 0, which keeps the whole name.
    Insert(resource.substr(resource.rfind('/') + 1), {.resource = resource});
  }
}

Asset<SoundClip> SoundTable::Find(std::string_view name) {
  const auto found = _entries.find(ToLower(name));
  if (found == _entries.end()) return nullptr;

  Entry& entry = found->second;
  // The loaded clip stays in the entry for later calls. After a failed load it is still empty, so
  // the next call tries again.
  if (!entry.clip) {
    Debug::Guard(QELDebug::Localization, "Loading a sound",
                 [&] { entry.clip = Resources::Load<SoundClip>(entry.resource); });
  }
  return entry.clip;
}

void SoundTable::Insert(const std::string& name, const Entry& entry) {
  if (_entries.try_emplace(ToLower(name), entry).second) return;
  Debug::Exception(QELDebug::Localization, "Can't add sound [" + name + "]",
                   std::make_exception_ptr(std::invalid_argument("there is already one of that name")));
}

}  // namespace QEL::Localization
