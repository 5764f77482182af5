/*
 * Turns written skin data into bone changes, setup attachments and pictures looked up by slot and
 * name. The constructor replaces bone and slot names with the layout's indices, so later calls
 * need no layout. `Find` goes through `Read` on a miss and keeps the answer in `_found`; `Check`
 * fills the same cache ahead of use. `SkinSet` keeps sources in written order, builds a `Skin` on
 * request and holds it weakly.
 */
#include "engine/animation/skin.h"

#include <algorithm>

namespace engine {

Asset<Skin::File> Skin::File::Load(const ContentFile& file) {
  return std::make_shared<File>(File{Content().Read(file.path)});
}

Skin::Skin(const RigLayout& layout, const Data& source) {
  if (source.IsText()) _file = source.As<Asset<File>>();
  // Both forms share the parsing below; for a file this refers into `_file`, which the member
  // keeps alive.
  const Data& written = _file ? _file->written : source;
  written.AllowKeys({"motionScale", "bones", "pictures", "slots", "setup"});

  _pictures = written["pictures"];
  if (written["motionScale"]) _motionScale = written["motionScale"].As<float>();
  for (const auto& [name, bone] : written["bones"].Entries()) {
    bone.AllowKeys({"at", "rotation", "scale"});
    // The result is dropped: this makes `ChangedBy` meet the fields during construction, before
    // `Shape` applies them to a real pose.
    LocalPose().ChangedBy(bone);
    _bones[layout.BoneIndex(name)] = bone;
  }
  for (const auto& [name, attachments] : written["slots"].Entries()) _slots[layout.SlotIndex(name)] = attachments;
  for (const auto& [name, attachment] : written["setup"].Entries()) _setup[layout.SlotIndex(name)] = attachment.Text();
}

void Skin::Shape(std::vector<LocalPose>& bones, std::vector<std::string>& attachments, float& motionScale) const {
  // Starts from the pose passed in, so skins applied in turn build on each other.
  for (const auto& [bone, written] : _bones) bones[bone] = bones[bone].ChangedBy(written);
  for (const auto& [slot, attachment] : _setup) attachments[slot] = attachment;
  motionScale = _motionScale.value_or(motionScale);
}

const Attachment* Skin::Find(int slot, const std::string& name) const {
  auto found = _found.find({slot, name});
  // A miss is stored too, as an attachment without a picture, so it is not looked up again. Map
  // nodes do not move on insertion, which keeps pointers returned earlier valid while the skin
  // lives.
  if (found == _found.end()) found = _found.emplace(std::pair(slot, name), Read(slot, name)).first;
  return found->second.picture ? &found->second : nullptr;
}

Attachment Skin::Read(int slot, const std::string& name) const {
  const auto listed = _slots.find(slot);
  const Data written = listed == _slots.end() ? Data() : listed->second[name];
  // An unlisted name falls back to the picture folder: folder "hero" and name "hat" look for
  // "hero/hat".
  if (!written) return {_pictures ? Resources::Find<Picture>(_pictures.Text() + "/" + name) : nullptr};
  if (written.IsText()) return {written.As<Asset<Picture>>()};

  written.AllowKeys({"picture", "at", "rotation", "scale"});
  const LocalPose pose = LocalPose().ChangedBy(written);
  return {written.At("picture").As<Asset<Picture>>(), Affine::Of(pose.at, pose.rotation, pose.scale)};
}

std::vector<std::string> Skin::Listed(int slot) const {
  std::vector<std::string> names;
  if (const auto listed = _slots.find(slot); listed != _slots.end()) {
    for (const Data::Entry& entry : listed->second.Entries()) names.push_back(entry.key.Text());
  }
  return names;
}

void Skin::Check() const {
  if (_pictures && Resources::Names<Picture>(_pictures.Text()).empty()) {
    _pictures.Fail("there are no pictures in '" + _pictures.Text() + "'");
  }
  for (const auto& [slot, written] : _slots) {
    for (const std::string& name : Listed(slot)) Find(slot, name);
  }
}

std::vector<std::string> SkinSet::Names() const {
  std::vector<std::string> names;
  names.reserve(_entries.size());
  for (const Entry& entry : _entries) names.push_back(entry.name);
  return names;
}

Asset<Skin> SkinSet::Find(const RigLayout& layout, std::string_view name) const {
  const auto entry = std::ranges::find(_entries, name, &Entry::name);
  if (entry == _entries.end()) return nullptr;
  Asset<Skin> skin = entry->loaded.lock();
  // Assigned from right to left: `skin` owns the new object before the weak pointer observes it.
  if (!skin) entry->loaded = skin = std::make_shared<Skin>(layout, entry->source);
  return skin;
}

void Codec<SkinSet>::Read(const Data& data, SkinSet& skins) {
  skins._entries.clear();
  for (const auto& [name, source] : data.Entries()) skins._entries.push_back({name.Text(), source});
}

}  // namespace engine
