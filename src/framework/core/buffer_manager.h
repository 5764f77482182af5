#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/core/global.h"

namespace QEL {

/// A scratch table of values of any type that lasts for the run.
class BufferManager {
 public:
  static void SetVar(const std::string& key, std::any value) { Values()[key] = std::move(value); }
  static void RemoveVar(const std::string& key) { Values().erase(key); }

  /// The value, if there is one and it is a `T`; else the fall-back.
  template <class T>
  static T GetVar(const std::string& key, T fallback = T{}) {
    const auto entry = Values().find(key);
    const T* value = entry == Values().end() ? nullptr : std::any_cast<T>(&entry->second);
    if (value) return *value;
    return fallback;
  }

 private:
  struct Buffer : std::map<std::string, std::any> {};

  static Buffer& Values() { return engine::Global<Buffer>(); }
};

}  // namespace QEL
