/*
 * Moves its object once at the start, on a 4:3 screen only, to depth 0.
 */
#include "game/kit/camera/aligment_4x3.h"

#include "game/kit/camera/screen_shape.h"

namespace Game {

void Aligment4x3::Start() {
  if (!IsScreen(Resolution::_4x3)) return;
  GetObject().SetLocalPosition(_localPosition);
  GetObject().SetLocalDepth(0);
}

}  // namespace Game
