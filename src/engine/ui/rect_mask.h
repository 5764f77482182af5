#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Below its object, nothing is drawn or touched outside the object's rectangle.
class RectMask final : public Component {};

}  // namespace engine
