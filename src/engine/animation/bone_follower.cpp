#include "engine/animation/bone_follower.h"

#include "engine/core/roster.h"

namespace engine {

void BoneFollower::Describe(Fields& fields) {
  fields.Required("bone", _bone);
  fields.Optional("skeleton", _skeleton);
  fields.Optional("offset", _offset);
  fields.Optional("followRotation", _followRotation);
}

void BoneFollower::Validate() const {
  if (!Followed()) throw std::runtime_error("there is no skeleton to follow");
  Followed()->GetRig().Layout().BoneIndex(_bone);
}

void BoneFollower::Awake() { Global<Roster<BoneFollower>>().Add(this); }

Ref<SkeletonAnimation> BoneFollower::Followed() const {
  const Ref<Object> parent = GetObject().Parent();
  return _skeleton || !parent ? _skeleton : parent->GetInParent<SkeletonAnimation>();
}

void BoneFollower::Follow() {
  const Ref<SkeletonAnimation> skeleton = Followed();
  if (!skeleton) return;
  // Found by its name once for each skeleton that it follows, not in every frame.
  if (!(_indexedIn == skeleton)) {
    _boneIndex = skeleton->GetRig().Layout().BoneIndex(_bone);
    _indexedIn = skeleton;
  }
  const Affine bone = skeleton->BoneToWorld(_boneIndex);
  GetObject().SetPosition(bone * _offset);
  // By its upward axis, which a mirror to the other side leaves upright.
  if (_followRotation) GetObject().SetRotation(AngleOf(bone.y) - 90);
}

}  // namespace engine
