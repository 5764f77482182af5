/*
 * Measures the hand's clips into a global table that the gestures read for their timing, and plays
 * one clip or two in a row on a skeleton.
 */
#include "game/kit/finger_hints/finger_utils.h"

#include "engine/engine.h"

using namespace engine;

namespace QEL_Tutorials::FingerUtils {

void Init(Ref<SkeletonAnimation> finger) {
  Global<AnimationLengths>() = {
      .SWIPE_ANIM_LEENGTH = GetAnimLength(finger, "Swipe_Up"),
      .TAP_ANIM_LENGTH = GetAnimLength(finger, "Tap"),
      .TAP_DOWN_ANIM_LENGTH = GetAnimLength(finger, "Tap_Down"),
      .TAP_UP_ANIM_LENGTH = GetAnimLength(finger, "Tap_Up"),
      .SHAKE_ANIM_LENGTH = GetAnimLength(finger, "Shake"),
      .ZOOM_ANIM_LENGTH = GetAnimLength(finger, "Zoom_In"),
      .DOUBLE_TAP_ANIM_LENGTH = GetAnimLength(finger, "Double_Tap"),
      .TWIST_ANIM_LENGTH = GetAnimLength(finger, "Twist_ClockWise"),
      .POINT_ANIM_LENGTH = GetAnimLength(finger, "Point_Up"),
      .WIPE_ANIM_LENGTH = GetAnimLength(finger, "Wipe"),
  };
}

// The lengths are 0 until `Init` has run, and waits built from them then have no duration.
const AnimationLengths& Lengths() { return Global<AnimationLengths>(); }

float GetAnimLength(Ref<SkeletonAnimation> asset, std::string_view name) {
  if (!asset) {
    Log::Error("Finger Manager Is Not Initialised. Call  \"FingerManager.Init()\" in the main thread once");
    return 0;
  }
  return asset->HasClip(name) ? asset->ClipLength(name) : 0;
}

void SetSpineAnimation(Ref<SkeletonAnimation> anim, std::string_view clip1, std::string_view clip2, bool loop) {
  if (!anim) return Log::Info("SetAnimation: Anim is null");
  // An empty first name leaves the present animation as it is, even when a second clip is given.
  if (clip1.empty()) return;
  // The first clip loops only when it stands alone: with `Tap_Down`, `Tap_Down_Idle` and `loop`
  // set, the press plays once and the idle repeats.
  anim->SetAnimation(0, clip1, loop && clip2.empty());
  if (!clip2.empty()) anim->AddAnimation(0, clip2, loop);
}

}  // namespace QEL_Tutorials::FingerUtils
