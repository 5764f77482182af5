#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace QEL::Utility {

/// The registry entry by which a module adds something to the developer menu. Each kind fills its own part, through
/// the member that it sets: `method` for `Utility` (a row of buttons) and `GUILine` (the group of lines).
struct HiddenMenuExtension {
  enum class Kind { BuildInfo, Utility, GUILine, GUIBlock, OnClosed };

  Kind type = Kind::Utility;
  /// The highest is called first.
  int priority = 0;
  std::function<void(engine::Ref<engine::Object> parent)> method;
  /// `BuildInfo`: appends lines to the information text.
  std::function<void(std::string& info)> info = nullptr;
  /// `GUIBlock`: builds below the content's height so far, and answers the new height.
  std::function<float(engine::Ref<engine::Object> content, float height)> block = nullptr;
  /// `OnClosed`: called as the menu closes.
  std::function<void()> closed = nullptr;
  /// Who adds it, for the log when it fails.
  std::string name = {};
};

}  // namespace QEL::Utility
