#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/clip_file.h"

namespace engine {

/// Finds clips by name in some files, of which the later ones win, and else in the library that it extends.
/// Each clip is read once, when it is first needed; a malformed one then throws a `ContentError`.
class ClipLibrary : public std::enable_shared_from_this<ClipLibrary> {
 public:
  /// Without a layout, its clips can move objects only.
  ClipLibrary(std::shared_ptr<const RigLayout> layout, ClipFiles clips, Asset<ClipLibrary> extended = nullptr)
      : _layout(std::move(layout)), _files(std::move(clips.files)), _extended(std::move(extended)) {}

  /// This library with more files. All who add the same files share the result.
  Asset<ClipLibrary> With(const ClipFiles& clips) const;

  bool Has(std::string_view name) const;
  /// Throws when there is no such clip.
  Asset<Clip> Get(std::string_view name) const { return Get(name, 0); }
  /// Every clip's name, those of the extended library first.
  std::vector<std::string> Names() const;
  /// The clips of its own files, in the order written.
  std::vector<Asset<Clip>> OwnClips() const;

 private:
  Asset<Clip> Get(std::string_view name, int depth) const;
  Asset<Clip> Read(std::string_view name, const Data& written, int depth) const;
  void CheckTargets(const Clip& clip) const;

  std::shared_ptr<const RigLayout> _layout;
  std::vector<Asset<ClipFile>> _files;
  Asset<ClipLibrary> _extended;
  mutable std::map<std::string, Asset<Clip>, std::less<>> _clips;
  mutable std::vector<std::weak_ptr<const ClipLibrary>> _extensions;
};

}  // namespace engine
