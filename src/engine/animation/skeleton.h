#pragma once

#include <string>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/render/draw_list.h"

namespace engine {

/// A rig wearing skins, in one pose. It knows nothing of time or of the scene.
class Skeleton {
 public:
  /// A later skin is worn over an earlier one.
  Skeleton(Asset<Rig> rig, std::vector<Asset<Skin>> skins);

  /// The attachment that a slot shows while no clip keys it.
  const std::string& Worn(int slot) const { return _worn[slot]; }
  void Wear(int slot, std::string attachment) { _worn[slot] = std::move(attachment); }
  /// Null when none of its skins has that attachment.
  const Attachment* Find(int slot, const std::string& name) const;

  /// Takes a pose laid out like the rig's `RestPose`.
  void Pose(const std::vector<PoseValue>& pose);
  /// Maps a bone's space to the skeleton's.
  const Affine& Bone(int index) const { return _bones[index]; }
  /// The name of the attachment that the pose shows in a slot.
  const std::string& Shown(int slot) const { return _shown[slot].name; }
  /// The upright rectangle around its pictures under that map.
  Rect Bounds(const Affine& map) const;
  void Draw(DrawList& list, const Affine& map) const;

 private:
  struct ShownAttachment {
    std::string name;
    const Attachment* attachment = nullptr;
  };

  struct Piece {
    const Picture* picture;
    Affine map;
    Color color;
    float order;
  };

  void PoseBones(const std::vector<PoseValue>& pose);
  void PoseSlot(int slot, const std::vector<PoseValue>& pose);

  Asset<Rig> _rig;
  std::vector<Asset<Skin>> _skins;
  std::vector<LocalPose> _setup;
  std::vector<std::string> _worn;
  float _motionScale = 1;
  std::vector<Affine> _bones;
  std::vector<ShownAttachment> _shown;
  std::vector<Piece> _pieces;  // back to front
};

}  // namespace engine
