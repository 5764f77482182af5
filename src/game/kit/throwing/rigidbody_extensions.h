#pragma once

#include "engine/physics/rigidbody.h"

namespace Game::Rigidbody2DExtensions {

/// Lobs the body towards the target, so many degrees above the level. It reckons with the usual gravity, whatever the
/// scene's, and is exact for a target at the body's own height. One too far below to lob at gets no push.
void JumpTo(engine::Rigidbody& body, engine::Vec2 target, float angle);

}  // namespace Game::Rigidbody2DExtensions
