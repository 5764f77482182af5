#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/animation/clip_library.h"
#include "engine/animation/skin.h"

namespace engine {

/// A cut-out skeleton with its skins and clips, from a file NAME.rig.yaml. An asset; it loads only those that are used.
class Rig {
 public:
  static constexpr std::string_view kSuffix = ".rig.yaml";

  static Asset<Rig> Load(const ContentFile& file);
  explicit Rig(const Data& written);

  const RigLayout& Layout() const { return *_layout; }
  const SkinSet& Skins() const { return _skins; }
  const ClipLibrary& Clips() const { return *_clips; }
  /// Reads every skin and clip, and logs each fault.
  void Check() const;

  // A skeleton's pose is a row of values: some for each bone, then some for each slot.

  /// The pose that changes nothing.
  const std::vector<PoseValue>& RestPose() const { return _restPose; }
  int BonePlace(int bone, Property property) const { return bone * kPerBone + static_cast<int>(property); }
  int SlotPlace(int slot, Property property) const {
    return static_cast<int>(_layout->bones.size()) * kPerBone + slot * kPerSlot + static_cast<int>(property) - kPerBone;
  }
  /// The place of each of a clip's channels.
  std::span<const int> PlacesOf(const Asset<Clip>& clip) const;

 private:
  static constexpr int kPerBone = static_cast<int>(Property::ScaleY) + 1;
  static constexpr int kPerSlot = static_cast<int>(Property::Attachment) + 1 - kPerBone;

  std::shared_ptr<const RigLayout> _layout;
  SkinSet _skins;
  Asset<ClipLibrary> _clips;
  std::vector<PoseValue> _restPose;
  mutable std::map<std::weak_ptr<const Clip>, std::vector<int>, std::owner_less<>> _places;
};

}  // namespace engine
