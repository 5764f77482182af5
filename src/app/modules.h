#pragma once

#include "engine/registry.h"

namespace app {

/// Every module of the game, lowest layer first.
engine::Registry AllModules();

}  // namespace app
