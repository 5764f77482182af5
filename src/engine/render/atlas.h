#pragma once

#include <map>
#include <string>

#include "engine/render/picture.h"

namespace engine {

/// The pictures that were baked from one SVG file. An asset; it lives for as long as any of them is held.
class Atlas {
 public:
  static constexpr std::string_view kSuffix = ".atlas";
  /// Ends the name of an atlas's coarser twin, which a small screen gets in its place: less than half the memory, and
  /// as sharp as that screen can show.
  static constexpr std::string_view kSmall = ".small";

  static Asset<Atlas> Load(const ContentFile& file);
  /// The ids of a file's pictures, without loading its pages.
  static std::vector<std::string> Ids(const ContentFile& file);

  /// The picture with that id, or null.
  const Picture::Definition* Find(std::string_view id) const;

 private:
  std::map<std::string, Picture::Definition, std::less<>> _pictures;
  /// Its copies of other files' pictures, which those find while it lives.
  std::vector<std::shared_ptr<const Picture>> _twins;
};

}  // namespace engine
