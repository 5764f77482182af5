#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/fonts.h"
#include "engine/render/picture.h"

namespace engine {

/// The glyphs that have been drawn, on shared pages so that all text batches. Reach it with `Global<GlyphAtlas>()`.
class GlyphAtlas {
 public:
  /// A white picture of the text, one unit to a type size, that is sharp at that size in pixels; null for a blank.
  /// With an `outline`, in type sizes, it is of the line around the text. It holds until the next call.
  const Picture* Find(int face, const std::string& text, float pixelSize, float outline);
  /// Makes those of the glyphs that `Find` will be asked for which are new, all at once: text that grows or first
  /// appears needs many in one frame.
  void Prepare(const std::vector<std::tuple<int, std::string, float, float>>& glyphs);

 private:
  using Key = std::tuple<int, int, int, std::string>;

  /// Whether so many pages are full that all are dropped, and what is still shown is made again.
  void DropIfFull();
  static Key KeyOf(int face, const std::string& text, float pixelSize, float outline);
  std::optional<Picture> Make(int face, const std::string& text, int size, int outline);
  std::optional<Picture> Place(const Fonts::Rendering& rendering, const Key& key);
  /// Answers the top left corner of a free place on `_page`.
  Vec2 Reserve(Vec2 size);

  std::map<Key, std::optional<Picture>> _glyphs;
  std::shared_ptr<Texture> _page;
  int _pagesFilled = 0;
  Vec2 _pen{0};
  float _rowHeight = 0;
};

}  // namespace engine
