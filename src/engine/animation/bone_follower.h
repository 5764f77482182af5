#pragma once

#include <string>

#include "engine/animation/skeleton_animation.h"

namespace engine {

/// Keeps its object on a bone: a ball in a paw, a shadow under a jumper.
class BoneFollower final : public Component {
 public:
  BoneFollower() = default;
  BoneFollower(Ref<SkeletonAnimation> skeleton, std::string bone) : _bone(std::move(bone)), _skeleton(skeleton) {}

  void Describe(Fields& fields) override;

  /// Goes to the bone now. It does so by itself each frame, after the animations.
  void Follow();

 private:
  void Validate() const override;
  void Awake() override;

  /// The one that was given, or else the nearest on or above its parent.
  Ref<SkeletonAnimation> Followed() const;

  std::string _bone;
  Ref<SkeletonAnimation> _skeleton;
  Vec2 _offset{0};
  bool _followRotation = true;
  /// The skeleton in whose rig the bone was last found, and where.
  Ref<SkeletonAnimation> _indexedIn;
  int _boneIndex = 0;
};

}  // namespace engine
