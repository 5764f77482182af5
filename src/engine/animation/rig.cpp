/*
 * Reads a rig and lays out the row of values that its poses are made of. The layout comes first,
 * since the clip library is built on it and its counts fix the length of the rest pose. `PlacesOf`
 * maps a clip's channels into that row.
 */
#include "engine/animation/rig.h"

#include "engine/animation/clip_player.h"
#include "engine/core/log.h"

namespace engine {

Asset<Rig> Rig::Load(const ContentFile& file) { return std::make_shared<Rig>(Content().Read(file.path)); }

Rig::Rig(const Data& written) {
  written.AllowKeys({"bones", "slots", "skins", "clips"});
  _layout = std::make_shared<RigLayout>(RigLayout::Read(written));
  _skins = written["skins"].Or(SkinSet());
  _clips = std::make_shared<ClipLibrary>(_layout, written["clips"].Or(ClipFiles()));

  // Scales and colors are factors, so they rest at 1; position and rotation are added to the setup
  // pose and are reset below.
  _restPose.assign(_layout->bones.size() * kPerBone + _layout->slots.size() * kPerSlot, {.number = 1});
  for (int bone = 0; bone < std::ssize(_layout->bones); ++bone) {
    for (const Property added : {Property::X, Property::Y, Property::Rotation}) _restPose[BonePlace(bone, added)] = {};
  }
}

void Rig::Check() const {
  for (const std::string& name : _skins.Names()) {
    Guarded("Loading the skin '" + name + "'", [&] { _skins.Find(*_layout, name)->Check(); });
  }
  for (const std::string& name : _clips->Names())
    Guarded("Loading the clip '" + name + "'", [&] { _clips->Get(name); });
}

std::span<const int> Rig::PlacesOf(const Asset<Clip>& clip) const {
  if (const auto known = _places.find(clip); known != _places.end()) return known->second;
  // The weak keys keep no clip loaded. Dead ones are swept out on a miss, so that the cache does
  // not grow with clips that come and go.
  std::erase_if(_places, [](const auto& each) { return each.first.expired(); });

  std::vector<int> places;
  for (const Channel& channel : clip->channels) {
    // A channel for neither a bone nor a slot stays nowhere, which keeps the answer in step with
    // the clip's channels.
    int& place = places.emplace_back(ClipPlayer::kNowhere);
    if (channel.subject == Channel::Subject::Bone)
      place = BonePlace(_layout->BoneIndex(channel.target), channel.property);
    if (channel.subject == Channel::Subject::Slot)
      place = SlotPlace(_layout->SlotIndex(channel.target), channel.property);
  }
  return _places[clip] = std::move(places);
}

}  // namespace engine
