#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace QEL::Utility {

/// The registry entry by which a module adds something to the developer menu.
struct HiddenMenuExtension {
  /// The part of the menu that it fills; `OnClosed` fills none and is called when the menu closes.
  enum class Kind { BuildInfo, Utility, GUILine, GUIBlock, OnClosed };

  Kind type = Kind::Utility;
  /// The highest is called first.
  int priority = 0;
  std::function<void(engine::Ref<engine::Object> parent)> method;
};

}  // namespace QEL::Utility
