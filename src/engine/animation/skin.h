#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/rig_layout.h"
#include "engine/render/picture.h"

namespace engine {

/// A picture as it hangs on a bone.
struct Attachment {
  Asset<Picture> picture;
  Affine offset;
};

/// Gives a rig its proportions and pictures. A picture is loaded when it is first asked for.
class Skin {
 public:
  /// A file NAME.skin.yaml. An asset.
  struct File {
    static constexpr std::string_view kSuffix = ".skin.yaml";
    static Asset<File> Load(const ContentFile& file);

    Data written;
  };

  /// From a skin written in place, or the name of its file.
  Skin(const RigLayout& layout, const Data& source);

  /// Lays its proportions, its setup attachments and its scale of motion over those given.
  void Shape(std::vector<LocalPose>& bones, std::vector<std::string>& attachments, float& motionScale) const;
  /// What it shows for an attachment; null when it has nothing.
  const Attachment* Find(int slot, const std::string& name) const;
  /// The attachments that it lists for a slot.
  std::vector<std::string> Listed(int slot) const;
  /// Loads every picture that it names, and throws for one that is missing.
  void Check() const;
  /// Whether a skeleton has already worn it over exactly these skins, so that the pictures of that setup pose are
  /// loaded and held by it; `WornOver` says that one has.
  bool WasWornOver(std::span<const Asset<Skin>> under) const;
  void WornOver(std::span<const Asset<Skin>> under) const;

 private:
  Attachment Read(int slot, const std::string& name) const;

  Asset<File> _file;
  Data _pictures;
  std::optional<float> _motionScale;
  std::map<int, Data> _bones;
  std::map<int, Data> _slots;
  std::map<int, std::string> _setup;
  mutable std::map<std::pair<int, std::string>, Attachment> _found;
  mutable std::optional<std::vector<std::weak_ptr<const Skin>>> _wornOver;
};

/// A `skins` field: names, each with a skin written in place or the name of its file. None is read until it is worn.
class SkinSet {
 public:
  /// The skin that supplies what the others lack.
  static constexpr std::string_view kDefault = "default";

  /// In the order written.
  std::vector<std::string> Names() const;
  /// None when there is no such skin. It is shared for as long as anybody wears it.
  Asset<Skin> Find(const RigLayout& layout, std::string_view name) const;

 private:
  friend struct Codec<SkinSet>;

  struct Entry {
    std::string name;
    Data source;
    mutable std::weak_ptr<const Skin> loaded;
  };

  std::vector<Entry> _entries;
};

template <>
struct Codec<SkinSet> {
  static void Read(const Data& data, SkinSet& skins);
};

}  // namespace engine
