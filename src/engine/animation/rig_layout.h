#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"

namespace engine {

/// Where a bone sits on its parent, or a picture on its bone.
struct LocalPose {
  Vec2 at{0};
  float rotation = 0;
  Vec2 scale{1};

  /// The same with whichever of `at`, `rotation` and `scale` the map gives.
  LocalPose ChangedBy(const Data& map) const;
};

/// The bones and slots of a rig: what its skins and clips may name.
struct RigLayout {
  static constexpr int kNoParent = -1;

  struct Bone {
    std::string name;
    int parent = kNoParent;
    LocalPose setup;
  };

  struct Slot {
    std::string name;
    int bone = 0;
    std::string attachment;
  };

  std::vector<Bone> bones;  ///< parents first
  std::vector<Slot> slots;  ///< back to front

  static RigLayout Read(const Data& rig);

  /// These throw when there is none of that name.
  int BoneIndex(std::string_view name) const;
  int SlotIndex(std::string_view name) const;
  int BoneIndex(const Data& name) const;
  int SlotIndex(const Data& name) const;
};

/// What content writes for no attachment, picture or clip.
inline constexpr std::string_view kNone = "none";

}  // namespace engine
