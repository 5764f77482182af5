/*
 * Reads and copies tracks whose kind is known by name at run time. The registry supplies a factory
 * for the kind, and `Fields` then fills the object it makes. The factory is kept beside the track,
 * so that a copy can make the same kind again.
 */
#include "engine/animation/timeline_track.h"

#include <fmt/format.h>

#include "engine/app.h"

namespace engine {

void TimelineClip::Describe(Fields& fields) {
  fields.Optional("at", at);
  fields.Optional("length", length);
  fields.Optional("offset", offset);
  fields.Optional("speed", speed);
  fields.Optional("fadeIn", fadeIn);
  fields.Optional("fadeOut", fadeOut);
}

void Codec<AnyTimelineTrack>::Read(const Data& data, AnyTimelineTrack& any) {
  const std::vector<Data::Entry> entries = data.Entries();
  if (entries.size() != 1) data.Fail("expected one kind of track with its fields");
  const auto& [kind, fields] = entries.front();

  std::vector<std::string_view> kinds;
  for (const TimelineTrackType& type : App::GetRegistry().All<TimelineTrackType>()) {
    kinds.push_back(type.name);
    if (type.name != kind.Text()) continue;
    // Keeps the key as `written`, so a later validation error can be blamed on this entry.
    any = {type, type.make(), kind};
    return Fields::Of(*any.track).Read({&fields, 1});
  }
  kind.Fail(fmt::format("unknown kind of track '{}'; there are: {}", kind.Text(), fmt::join(kinds, ", ")));
}

void Codec<AnyTimelineTrack>::Copy(const AnyTimelineTrack& from, AnyTimelineTrack& to,
                                   const Counterparts& counterparts) {
  // The track is held by a unique pointer, so a fresh one is made and its described fields are
  // copied; playing state starts anew.
  to = {from.type, from.type.make(), from.written};
  Fields::Of(*to.track).CopyFrom(Fields::Of(*from.track), counterparts);
}

}  // namespace engine
