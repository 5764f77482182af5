/*
 * Keeps the player's values in a map in memory and writes them out as whole snapshots. Setting and
 * deleting change only the map and raise a flag. A save copies the map into a slot for one
 * snapshot, and a write, in the background for a live app or at once for a headless one, empties
 * that slot into the file. The locks cover only the slot and the writing, so the map and its flag
 * must stay with one thread.
 */
#include "engine/storage/preferences.h"

#include <mutex>
#include <optional>

#include "engine/app.h"
#include "engine/core/global.h"
#include "engine/core/threads.h"
#include "engine/core/trace.h"
#include "engine/storage/folders.h"
#include "engine/storage/save_file.h"

namespace engine {
namespace {

class Store : public Owner {
 public:
  Store() { App::OnPause().Add({this, &Store::Save}); }
  ~Store() override {
    // Writes directly, because a background job would still hold `this` after the store is gone.
    OfferValues();
    WriteOffered();
  }

  const SavedValues& Values() const { return _values; }

  void Set(std::string_view key, const SavedValue& value) {
    // An equal value raises no flag and so causes no write. The variant compares types too: a
    // float 1 over an int 1 is a change.
    if (const auto old = _values.find(key); old != _values.end() && old->second == value) return;
    _values[std::string(key)] = value;
    _changed = true;
    std::visit([key](const auto& plain) { Trace("pref", key, plain); }, value);
  }

  void Delete(const std::string& key) {
    if (_values.erase(key) == 0) return;
    _changed = true;
    Trace("pref", key);
  }

  void Save() {
    if (!OfferValues()) return;
    if (App::Options().mode == RunMode::Headless) {
      WriteOffered();
    } else {
      RunInBackground([this] { WriteOffered(); });  // the app waits for its jobs before any global ends
    }
  }

 private:
  /// Hands the values over to the next write, if they need one.
  bool OfferValues() {
    // Clears the flag of a failed write, which makes this save offer the values again even if
    // nothing has changed since.
    const bool retry = _failed.exchange(false);
    if (!std::exchange(_changed, false) && !retry) return false;
    const std::scoped_lock lock(_offerMutex);
    _offered = _values;
    return true;
  }

  std::optional<SavedValues> TakeOffered() {
    const std::scoped_lock lock(_offerMutex);
    // Leaves the slot empty, so of two queued jobs the second may find nothing to write.
    return std::exchange(_offered, std::nullopt);
  }

  /// Whichever job comes first writes the newest values, so an older save never lands on a newer one.
  void WriteOffered() {
    // Held from the taking to the end of the write. If the values were taken before locking, a job
    // with older ones could be overtaken and write last.
    const std::scoped_lock lock(_writeMutex);
    if (const auto values = TakeOffered()) _failed = !Guarded("Saving the preferences", [&] { _file.Write(*values); });
  }

  // Must be declared before `_values`, whose initialiser reads through it.
  SaveFile _file{Folders::Data() / "preferences"};
  SavedValues _values = _file.Read();
  bool _changed = false;

  std::mutex _offerMutex;
  std::optional<SavedValues> _offered;
  std::mutex _writeMutex;
  std::atomic<bool> _failed = false;
};

template <class T>
T Get(std::string_view key, T fallback) {
  const SavedValues& values = Global<Store>().Values();
  const auto found = values.find(key);
  // `get_if` gives null when the stored type differs from T, which leads to the fallback just as a
  // missing key does.
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  if (value) return *value;
  return fallback;
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { Global<Store>().Set(key, value); }

void Preferences::SetFloat(std::string_view key, float value) { Global<Store>().Set(key, value); }

void Preferences::SetString(std::string_view key, std::string_view value) {
  Global<Store>().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) { return Global<Store>().Values().contains(key); }

void Preferences::DeleteKey(std::string_view key) { Global<Store>().Delete(std::string(key)); }

void Preferences::DeleteAll() {
  // Walks a copy, because erasing from the map itself would invalidate the iterator that the loop
  // stands on.
  for (const auto& [key, value] : SavedValues(Global<Store>().Values())) DeleteKey(key);
}

void Preferences::Save() { Global<Store>().Save(); }

}  // namespace engine
