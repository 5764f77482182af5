#include "engine/animation/module.h"

#include "engine/animation/animator.h"
#include "engine/animation/bone_follower.h"
#include "engine/animation/timeline.h"
#include "engine/animation/timeline_tracks.h"
#include "engine/content/content_check.h"
#include "engine/core/roster.h"
#include "engine/registry.h"

namespace engine {
namespace {

template <class T>
void ForEachRunning(void (T::*step)()) {
  Global<Roster<T>>().ForEach([step](T& each) {
    if (each.IsActiveAndEnabled()) Guarded("An animation", [&] { (each.*step)(); });
  });
}

/// Each of these may steer those after it.
void Animate() {
  ForEachRunning(&Timeline::Advance);
  ForEachRunning(&Animator::Advance);
  ForEachRunning(&SkeletonAnimation::Advance);
  ForEachRunning(&BoneFollower::Follow);
}

void CheckRigs() {
  for (const std::string& name : Resources::Names<Rig>("")) {
    Guarded("Loading '" + name + "'", [&] { Resources::Load<Rig>(name)->Check(); });
  }
}

/// What a clip is based on, and the bones that it moves, are checked with the rig or the scene that plays it.
void CheckClipFiles() {
  for (const std::string& name : Resources::Names<ClipFile>("")) {
    Guarded("Loading '" + name + "'", [&] {
      const Asset<ClipFile> file = Resources::Load<ClipFile>(name);
      for (const std::string& clip : file->ClipNames()) {
        const Data written = file->Written(clip);
        if (!written["base"] && !written["alias"]) Clip().Read(written);
      }
    });
  }
}

}  // namespace

void RegisterAnimation(Registry& registry) {
  registry.Components<SkeletonAnimation, BoneFollower, Animator, Timeline>();
  RegisterTimelineTracks(registry);
  registry.OnPhase(Phase::Animation, &Animate);
  registry.Add(ContentCheck{"rigs", &CheckRigs});
  registry.Add(ContentCheck{"clips", &CheckClipFiles});
  registry.Add(CheckThatAllLoad<Skin::File>("skins"));
}

}  // namespace engine
