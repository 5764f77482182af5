#pragma once

#include <string_view>

#include "engine/animation/skeleton_animation.h"

namespace ProjectExtension {

/// Plays the clip from so many seconds in, held within its length.
engine::Ref<engine::TrackEntry> SetAnimationAtFrame(engine::SkeletonAnimation& skeleton, int track,
                                                    std::string_view clip, bool loop, float frame);

}  // namespace ProjectExtension

namespace Mordavian::Utils {

/// Plays the clip from anywhere in it, so that characters do not move in step.
engine::Ref<engine::TrackEntry> SetAnimationAtRandomFrame(engine::SkeletonAnimation& skeleton, int track,
                                                          std::string_view clip, bool loop);
/// Plays the clip from so many per cent in.
engine::Ref<engine::TrackEntry> SetAnimationWithDuration(engine::SkeletonAnimation& skeleton, int track,
                                                         std::string_view clip, bool loop, float percent);

// These answer seconds. For a clip or an event that the skeleton lacks, they log an error and answer 0.

float GetAnimationDuration(const engine::SkeletonAnimation& skeleton, std::string_view clip);
/// When the event comes in the first clip that has it. Slow: name the clip if you know it.
float GetAnimationEventTime(const engine::SkeletonAnimation& skeleton, std::string_view event);
float GetAnimationEventTime(const engine::SkeletonAnimation& skeleton, std::string_view clip, std::string_view event);

}  // namespace Mordavian::Utils
