/*
 * Works out where each bone sits and which pictures to draw for one row of pose values. The
 * constructor merges the rig's setup with the skins; `Pose` then places the bones and builds
 * `_pieces` from the slots. `Bounds` and `Draw` read only those pieces, so they show whatever was
 * posed last.
 */
#include "engine/animation/skeleton.h"

#include <algorithm>

namespace engine {
namespace {

/// A slot that is moved some places passes the one that it lands on.
constexpr float kOrderStep = 1.001f;

}  // namespace

Skeleton::Skeleton(Asset<Rig> rig, std::vector<Asset<Skin>> skins) : _rig(std::move(rig)), _skins(std::move(skins)) {
  for (const RigLayout::Bone& bone : _rig->Layout().bones) _setup.push_back(bone.setup);
  for (const RigLayout::Slot& slot : _rig->Layout().slots) _worn.push_back(slot.attachment);
  // Skins shape the same setup one after another, so a later one works on what the earlier ones
  // left.
  for (const Asset<Skin>& skin : _skins) skin->Shape(_setup, _worn, _motionScale);
  _bones.resize(_setup.size());
  _shown.resize(_worn.size());
  // Needs the sizes set above. It makes the bones and pieces valid before any clip plays.
  Pose(_rig->RestPose());
}

// Searches from the last skin back, so the one worn on top wins. The attachment belongs to a skin,
// which `_skins` keeps alive.
const Attachment* Skeleton::Find(int slot, const std::string& name) const {
  if (name == kNone) return nullptr;
  for (auto skin = _skins.rbegin(); skin != _skins.rend(); ++skin) {
    if (const Attachment* attachment = (*skin)->Find(slot, name)) return attachment;
  }
  return nullptr;
}

void Skeleton::Pose(const std::vector<PoseValue>& pose) {
  // Bones go first, because each piece is placed by its bone's new map.
  PoseBones(pose);
  _pieces.clear();
  for (int slot = 0; slot < std::ssize(_shown); ++slot) PoseSlot(slot, pose);
  // Without order keys the pieces are already in slot order, and the sort is skipped.
  if (!std::ranges::is_sorted(_pieces, {}, &Piece::order)) std::ranges::sort(_pieces, {}, &Piece::order);
}

void Skeleton::PoseBones(const std::vector<PoseValue>& pose) {
  for (int bone = 0; bone < std::ssize(_bones); ++bone) {
    const PoseValue* values = &pose[_rig->BonePlace(bone, Property::X)];
    const auto keyed = [values](Property property) { return values[static_cast<int>(property)].number; };
    const LocalPose& setup = _setup[bone];
    // The motion scale affects the keyed movement but not the setup: setup x 10, keyed x 5 and a
    // motion scale of 2 give 20.
    const Vec2 at = setup.at + _motionScale * Vec2(keyed(Property::X), keyed(Property::Y));
    const Vec2 scale = setup.scale * keyed(Property::Scale) * Vec2(keyed(Property::ScaleX), keyed(Property::ScaleY));
    const Affine local = Affine::Of(at, setup.rotation + keyed(Property::Rotation), scale);
    const int parent = _rig->Layout().bones[bone].parent;
    // The parent has a lower index, so its map is already that of this pose.
    _bones[bone] = parent == RigLayout::kNoParent ? local : _bones[parent] * local;
  }
}

void Skeleton::PoseSlot(int slot, const std::vector<PoseValue>& pose) {
  const PoseValue* values = &pose[_rig->SlotPlace(slot, Property::Red)];
  const auto keyed = [values](Property property) {
    return values[static_cast<int>(property) - static_cast<int>(Property::Red)];
  };
  const StepKey* swapped = keyed(Property::Attachment).step;
  // A slot that no clip keys falls back to what it wears.
  const std::string& name = swapped ? swapped->value.Text() : _worn[slot];
  ShownAttachment& shown = _shown[slot];
  // The skins are searched again only when the name changes. This comes before the visibility
  // test, so `Shown` answers the name even for a slot that is fully transparent.
  if (shown.name != name) shown = {name, Find(slot, name)};

  const Color color{keyed(Property::Red).number, keyed(Property::Green).number, keyed(Property::Blue).number,
                    keyed(Property::Opacity).number * keyed(Property::Alpha).number};
  if (!shown.attachment || color.a <= 0) return;
  const StepKey* moved = keyed(Property::Order).step;
  _pieces.push_back({.picture = shown.attachment->picture.get(),
                     .map = _bones[_rig->Layout().slots[slot].bone] * shown.attachment->offset,
                     .color = color,
                     .order = static_cast<float>(slot) + (moved ? moved->value.As<float>() * kOrderStep : 0)});
}

Rect Skeleton::Bounds(const Affine& map) const {
  std::optional<Rect> all;
  for (const Piece& piece : _pieces) {
    const Rect bounds = (map * piece.map).Bounds(piece.picture->Bounds());
    all = all ? all->Joined(bounds) : bounds;
  }
  // With no visible piece, the answer is an empty rectangle at the map's origin.
  return all.value_or(Rect{map.origin, map.origin});
}

void Skeleton::Draw(DrawList& list, const Affine& map) const {
  for (const Piece& piece : _pieces) list.Sprite(*piece.picture, map * piece.map, {.tint = piece.color});
}

}  // namespace engine
