#pragma once

#include <functional>

#include "engine/scene/object.h"

namespace QEL::QELSettings {

/// Something that the developer menu's "Unlock progress" opens up. The framework keeps no progress of its own, so the
/// layer that does registers one of these, and a tester reaches every locked thing without playing for it.
struct ProgressUnlock {
  std::function<void()> unlock;
};

/// Adds the developer menu's button that runs every registered unlock.
void AddUnlockProgressToHiddenMenu(engine::Ref<engine::Object> parent);

}  // namespace QEL::QELSettings
