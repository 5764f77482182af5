#pragma once

#include "engine/ui/canvas.h"

namespace engine {

/// Draws the renderers on and below a canvas's object, with their groups' alpha, their masks and their squash.
void PaintCanvas(const Canvas& canvas, DrawList& list);

}  // namespace engine
