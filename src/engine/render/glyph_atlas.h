#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "engine/render/picture.h"

namespace engine {

/// The glyphs that have been drawn, on shared pages so that all text batches. Reach it with `Global<GlyphAtlas>()`.
class GlyphAtlas {
 public:
  /// A white picture of the text, one unit to a type size, that is sharp at that size in pixels; null for a blank.
  /// With an `outline`, in type sizes, it is of the line around the text. It holds until the next call.
  const Picture* Find(int face, const std::string& text, float pixelSize, float outline);

 private:
  using Key = std::tuple<int, int, int, std::string>;

  std::optional<Picture> Make(int face, const std::string& text, int size, int outline);
  /// Answers the top left corner of a free place on `_page`.
  Vec2 Reserve(Vec2 size);

  std::map<Key, std::optional<Picture>> _glyphs;
  std::shared_ptr<Texture> _page;
  int _pagesFilled = 0;
  Vec2 _pen{0};
  float _rowHeight = 0;
};

}  // namespace engine
