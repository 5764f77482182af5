#pragma once

#include "engine/scene/object.h"

namespace QEL::Utility::QELDebugExtensions {

/// Adds the developer menu's switch for all the channels of the log.
void AddDebugToggleToHiddenMenu(engine::Ref<engine::Object> parent);

}  // namespace QEL::Utility::QELDebugExtensions
