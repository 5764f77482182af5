/*
 * Turns the written bones and slots into two lists, where an index stands for a name from then on.
 * All bones are read before the slots that hang on them, so a slot may name any bone.
 */
#include "engine/animation/rig_layout.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// A linear search from the front: of two parts with one name, the first is found.
template <class Part>
int IndexOf(const std::vector<Part>& parts, std::string_view kind, std::string_view name) {
  const auto found = std::ranges::find(parts, name, &Part::name);
  if (found == parts.end()) throw std::runtime_error(fmt::format("the rig has no {} '{}'", kind, name));
  return static_cast<int>(found - parts.begin());
}

}  // namespace

LocalPose LocalPose::ChangedBy(const Data& map) const {
  return {map["at"].Or(at), map["rotation"].Or(rotation), map["scale"].Or(scale)};
}

RigLayout RigLayout::Read(const Data& rig) {
  RigLayout layout;
  for (const auto& [name, bone] : rig.At("bones").Entries()) {
    bone.AllowKeys({"parent", "at", "rotation", "scale"});
    // Looks only among the bones read so far, which gives the parents-first order and rules out
    // loops. With `hip` first and `arm` below it, `arm` gets parent 0; with `arm` first, the
    // lookup throws.
    const int parent = bone["parent"] ? layout.BoneIndex(bone["parent"]) : kNoParent;
    layout.bones.push_back({name.Text(), parent, LocalPose().ChangedBy(bone)});
  }
  for (const auto& [name, slot] : rig["slots"].Entries()) {
    slot.AllowKeys({"bone", "attachment"});
    layout.slots.push_back({name.Text(), layout.BoneIndex(slot.At("bone")), slot["attachment"].Or(std::string(kNone))});
  }
  return layout;
}

int RigLayout::BoneIndex(std::string_view name) const { return IndexOf(bones, "bone", name); }
int RigLayout::SlotIndex(std::string_view name) const { return IndexOf(slots, "slot", name); }

int RigLayout::BoneIndex(const Data& name) const {
  return name.Blame([&] { return BoneIndex(name.Text()); });
}

int RigLayout::SlotIndex(const Data& name) const {
  return name.Blame([&] { return SlotIndex(name.Text()); });
}

}  // namespace engine
