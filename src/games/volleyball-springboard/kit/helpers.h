#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace TwinKit {

/// Finding scene objects by name, inactive ones included.
struct Helpers {
  /// The first object of exactly that name, active or not.
  static engine::Ref<engine::Object> Find(std::string_view name);
  /// The first component of that type on an object of exactly that name, active or not.
  template <class T>
  static engine::Ref<T> Find(std::string_view name) {
    for (const auto& each : engine::Stage::FindAll<T>(engine::Search::All)) {
      if (each->GetObject().Name() == name) return each;
    }
    return nullptr;
  }
  /// Every object whose name holds `part`, active or not, in the order of the hierarchy.
  static std::vector<engine::Ref<engine::Object>> FindAll(std::string_view part);
};

}  // namespace TwinKit
