/*
 * Starts skeleton clips part of the way in, and looks up how long clips last and when their events
 * come. The starting functions set the clip first and then move the time of the track entry they
 * got back. The lookups share one fallback, which logs what is lacking.
 */
#include "game/kit/helpers/skeleton_utils.h"

#include <algorithm>

#include "engine/core/log.h"

using namespace engine;

Ref<TrackEntry> ProjectExtension::SetAnimationAtFrame(SkeletonAnimation& skeleton, int track, std::string_view clip,
                                                      bool loop, float frame) {
  const Ref<TrackEntry> entry = skeleton.SetAnimation(track, clip, loop);
  // The frame is in seconds: on a clip of 2 seconds, 5 starts at 2 and -1 starts at 0.
  entry->SetTrackTime(std::clamp(frame, 0.f, entry->Length()));
  return entry;
}

namespace Mordavian::Utils {
namespace {

float Missing(const SkeletonAnimation& skeleton, std::string_view kind, std::string_view name) {
  Log::Error("The skeleton {} does not have the required {}: {}", skeleton.SkinName(), kind, name);
  return 0;
}

}  // namespace

Ref<TrackEntry> SetAnimationAtRandomFrame(SkeletonAnimation& skeleton, int track, std::string_view clip, bool loop) {
  const Ref<TrackEntry> entry = skeleton.SetAnimation(track, clip, loop);
  StartTime{.random = true}.ApplyTo(*entry);
  return entry;
}

Ref<TrackEntry> SetAnimationWithDuration(SkeletonAnimation& skeleton, int track, std::string_view clip, bool loop,
                                         float percent) {
  // For a clip of 2 seconds, 25 per cent gives 0.5; 150 gives 3, which is then held to 2.
  return ProjectExtension::SetAnimationAtFrame(skeleton, track, clip, loop, percent / 100 * skeleton.ClipLength(clip));
}

float GetAnimationDuration(const SkeletonAnimation& skeleton, std::string_view clip) {
  return skeleton.HasClip(clip) ? skeleton.ClipLength(clip) : Missing(skeleton, "animation", clip);
}

float GetAnimationEventTime(const SkeletonAnimation& skeleton, std::string_view event) {
  const std::optional<float> time = skeleton.EventTime(event);
  // Testing the optional and not its value lets an event at 0 seconds pass without an error.
  return time ? *time : Missing(skeleton, "event", event);
}

float GetAnimationEventTime(const SkeletonAnimation& skeleton, std::string_view clip, std::string_view event) {
  if (!skeleton.HasClip(clip)) return Missing(skeleton, "animation", clip);
  const std::optional<float> time = skeleton.EventTime(clip, event);
  return time ? *time : Missing(skeleton, "event", event);
}

}  // namespace Mordavian::Utils
