#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"

namespace engine {

/// Named clips as they are written: a file NAME.clips.yaml, or a map in a rig or a scene. An asset.
///
/// A scene plays few of a rig's many clips, and parsing them all would take longer than the rest of its loading. So
/// each clip is read when it is first asked for: from the baker's tree, or else from a file cut up at its unindented
/// lines.
class ClipFile {
 public:
  static constexpr std::string_view kSuffix = ".clips.yaml";

  static Asset<ClipFile> Load(const ContentFile& file);
  static Asset<ClipFile> FromMap(const Data& clips);

  /// In the order written.
  std::vector<std::string> ClipNames() const;
  bool Has(std::string_view name) const;
  /// What is written for a clip that it has.
  Data Written(std::string_view name) const;

 private:
  struct Piece {
    std::string name;
    int line = 0;
    std::string text;            ///< emptied once it is parsed
    std::function<Data()> read;  ///< from the baker's tree, dropped once it is read
    Data data;
  };

  /// Answers false for a file whose clips cannot be parsed apart.
  bool CutUp(std::string_view text);

  std::string _path;
  mutable std::vector<Piece> _pieces;
};

/// A `clips` field: the name of a file, a map of clips written in place, or a list of those.
struct ClipFiles {
  std::vector<Asset<ClipFile>> files;
};

template <>
struct Codec<ClipFiles> {
  static void Read(const Data& data, ClipFiles& clips);
};

}  // namespace engine
