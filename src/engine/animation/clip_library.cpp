/*
 * Turns written clips into `Clip` objects and keeps them to be shared. `Get` looks in its cache,
 * then in its own files from the last to the first, then in the extended library. `Read` copies
 * the clip's `alias` or `base`, which goes through `Get` again, and lays the clip's own data on
 * top. `With` stacks further files on a library, and hands out a living extension again if its
 * files are the same.
 */
#include "engine/animation/clip_library.h"

#include <algorithm>
#include <ranges>

namespace engine {
namespace {

constexpr int kLongestChain = 16;

}  // namespace

Asset<ClipLibrary> ClipLibrary::With(const ClipFiles& clips) const {
  if (clips.files.empty()) return shared_from_this();
  std::erase_if(_extensions, [](const auto& each) { return each.expired(); });
  for (const auto& each : _extensions) {
    // The order of the files must match too, as it decides whose clip wins.
    if (auto extension = each.lock(); extension->_files == clips.files) return extension;
  }
  const auto extension = std::make_shared<ClipLibrary>(_layout, clips, shared_from_this());
  _extensions.push_back(extension);
  return extension;
}

bool ClipLibrary::Has(std::string_view name) const {
  return std::ranges::any_of(_files, [&](const auto& file) { return file->Has(name); }) ||
         (_extended && _extended->Has(name));
}

std::vector<std::string> ClipLibrary::Names() const {
  std::vector<std::string> names = _extended ? _extended->Names() : std::vector<std::string>();
  for (const auto& file : _files) {
    for (std::string& name : file->ClipNames()) {
      if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
    }
  }
  return names;
}

std::vector<Asset<Clip>> ClipLibrary::OwnClips() const {
  std::vector<Asset<Clip>> clips;
  for (const auto& file : _files) {
    for (const std::string& name : file->ClipNames()) clips.push_back(Get(name));
  }
  return clips;
}

Asset<Clip> ClipLibrary::Get(std::string_view name, int depth) const {
  if (const auto known = _clips.find(name); known != _clips.end()) return known->second;
  for (const auto& file : std::views::reverse(_files)) {
    if (!file->Has(name)) continue;
    // Stored only once it is read, so a clip that leads back to itself is not found above but
    // recurses until `Read` stops it.
    return _clips.emplace(name, Read(name, file->Written(name), depth)).first->second;
  }
  if (_extended) return _extended->Get(name);
  throw std::runtime_error(fmt::format("there is no clip '{}'", name));
}

Asset<Clip> ClipLibrary::Read(std::string_view name, const Data& written, int depth) const {
  const auto clip = std::make_shared<Clip>();
  if (const Data source = written["alias"] ? written["alias"] : written["base"]) {
    // The clip first asked for has depth 0, so one at depth 17 may no longer have a source.
    if (depth > kLongestChain) source.Fail(fmt::format("the clip '{}' is made from itself", name));
    // A clip may build on the one it hides: `walk` with the base `walk` takes the extended
    // library's.
    const bool changesExtended = source.Text() == name && _extended;
    *clip = *source.Blame([&] { return changesExtended ? _extended->Get(name) : Get(source.Text(), depth + 1); });
  }
  clip->name = name;
  clip->Read(written);
  CheckTargets(*clip);
  return clip;
}

void ClipLibrary::CheckTargets(const Clip& clip) const {
  for (const Channel& channel : clip.channels) {
    if (channel.subject == Channel::Subject::Object) continue;
    if (!_layout) channel.target.Fail("there is no skeleton here for this clip to move");
    // The index is not needed; looking it up is the check.
    channel.subject == Channel::Subject::Bone ? _layout->BoneIndex(channel.target) : _layout->SlotIndex(channel.target);
  }
}

}  // namespace engine
