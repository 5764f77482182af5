#pragma once

#include <string_view>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/tween/sequence.h"
#include "game/kit/helpers/skeleton_utils.h"

namespace QEL_Tutorials::FingerUtils {

/// The seconds of a wait that is meant never to end.
inline constexpr float Infinity = 1000;

/// The seconds of the hand's clips, by which the gestures time themselves. One direction stands for all.
struct AnimationLengths {
  float SWIPE_ANIM_LEENGTH = 0;
  float TAP_ANIM_LENGTH = 0;
  float TAP_DOWN_ANIM_LENGTH = 0;
  float TAP_UP_ANIM_LENGTH = 0;
  float SHAKE_ANIM_LENGTH = 0;
  float ZOOM_ANIM_LENGTH = 0;
  float DOUBLE_TAP_ANIM_LENGTH = 0;
  float TWIST_ANIM_LENGTH = 0;
  float POINT_ANIM_LENGTH = 0;
  float WIPE_ANIM_LENGTH = 0;
};

/// Measures the hand's clips.
void Init(engine::Ref<engine::SkeletonAnimation> finger);
const AnimationLengths& Lengths();
/// 0 when there is no such clip, and with an error in the log when there is no skeleton.
float GetAnimLength(engine::Ref<engine::SkeletonAnimation> asset, std::string_view name);

/// Plays `clip1` and then `clip2`, if there is one. Only the last of them loops.
void SetSpineAnimation(engine::Ref<engine::SkeletonAnimation> anim, std::string_view clip1, std::string_view clip2 = "",
                       bool loop = false);
/// Starts the clip somewhere in its length, so that several who play it are out of step.
using Mordavian::Utils::SetAnimationAtRandomFrame;

/// Kills a tween where it is, but a sequence at its end.
inline void KillAndClear(const engine::Tween& tween) { tween.Kill(); }
inline void KillAndClear(const engine::Sequence& sequence) { sequence.Kill(engine::Ending::Complete); }

/// A shuffled copy.
template <class Items>
Items Shuffle(Items items) {
  engine::Random().Shuffle(items);
  return items;
}

}  // namespace QEL_Tutorials::FingerUtils
