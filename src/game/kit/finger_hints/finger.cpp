/*
 * Checks and plays the hand's clips by turning enum values into clip names, and gives the hand
 * back to its pool.
 */
#include "game/kit/finger_hints/finger.h"

#include "game/kit/finger_hints/finger_utils.h"

namespace QEL_Tutorials {
namespace {

std::string ClipOf(FingerAnimations animation) {
  return animation == FingerAnimations::None ? "" : std::string(engine::EnumName(animation));
}

}  // namespace

void Finger::Validate() const {
  // `None` is the last value, so it serves as the number of clips; a clip added after it would go
  // unchecked.
  for (int i = 0; i < static_cast<int>(FingerAnimations::None); ++i) {
    _skeleton->RequireClips({ClipOf(static_cast<FingerAnimations>(i))});
  }
}

void Finger::Release() {
  _avaliable = true;
  Hide();
}

void Finger::SetAnimation(FingerAnimations anim, FingerAnimations anim2, bool loop) {
  SetAnimation(ClipOf(anim), ClipOf(anim2), loop);
}

void Finger::SetAnimation(std::string_view anim, std::string_view anim2, bool loop) {
  FingerUtils::SetSpineAnimation(_skeleton, anim, anim2, loop);
}

}  // namespace QEL_Tutorials
