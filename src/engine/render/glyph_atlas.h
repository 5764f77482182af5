#pragma once

#include <future>
#include <map>
#include <optional>
#include <span>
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
  using Wanted = std::vector<std::tuple<int, std::string, float, float>>;
  /// Makes those of the glyphs that `Find` will be asked for which are new, all at once: text that grows or first
  /// appears needs many in one frame.
  void Prepare(const Wanted& glyphs);
  /// Has those that are new made on a background worker, and answers how many are not ready yet. Asked again on a
  /// later frame, it places a few of those that have come, so that no frame costs much, until it answers none. One
  /// that is drawn before its turn to be placed is placed then, once it has come, rather than made again.
  size_t PrepareAhead(const Wanted& glyphs);
  /// Has a worker make the memory of the first page, while there is none: a text that is shown is soon drawn, and
  /// the frame that begins the page would otherwise wait a millisecond for it.
  void MakePageAhead();
  /// Begins a picture of the screen: pages from which the last one drew are kept before others. A picture that drew
  /// from more pages than may be kept had one more made; once the last picture no longer drew from it, the least used
  /// are freed, so that the atlas goes back to as many as it keeps.
  void BeginPicture();
  /// How many glyph images have been rendered so far.
  int64_t Renderings() const { return _renderings; }

 private:
  using Key = std::tuple<int, int, int, std::string>;
  struct Page {
    std::shared_ptr<Texture> texture;
    /// The picture that last drew a glyph from it.
    int64_t lastUse = 0;
  };
  struct Glyph {
    std::optional<Picture> picture;
    std::shared_ptr<Texture> page;
  };

  static Key KeyOf(int face, const std::string& text, float pixelSize, float outline);
  std::optional<Picture> Make(int face, const std::string& text, int size, int outline);
  std::optional<Picture> Place(const Fonts::Rendering& rendering, const Key& key);
  /// Answers the top left corner of a free place on the last page, which is begun anew when it is full.
  Vec2 Reserve(Vec2 size);
  /// Has a worker make the memory of a new page, if the renderings that have come will not all fit on the last one
  /// and no page is to be freed for them.
  void MakePageAheadFor(std::span<const Fonts::Rendering> renderings);
  /// Frees the pages that were used longest ago, with their glyphs, while there are as many as may be. Those from
  /// which this picture draws are kept even so. Answers the last one freed, if nothing else holds it, to be used again.
  std::shared_ptr<Texture> FreeLeastUsed();
  /// Drops a page and its glyphs, and answers its texture.
  std::shared_ptr<Texture> Forget(std::vector<Page>::iterator page);

  /// Glyphs that a worker is making, and those that it has made which are not placed yet.
  struct Ahead {
    std::vector<Key> keys;
    std::future<std::vector<Fonts::Rendering>> making;
    std::vector<Fonts::Rendering> made;
    size_t placed = 0;
  };

  /// Places what has come from the worker, up to a share of a frame's work.
  void PlaceMadeAhead();
  bool IsMadeAhead(const Key& key) const;
  /// The rendering of a glyph that the worker has made and that is not placed yet, if it has come.
  const Fonts::Rendering* MadeAhead(const Key& key);
  /// Takes what the worker has made, once it is done; answers whether it is.
  bool HasMadeAhead();
  void Add(const Key& key, const Fonts::Rendering& rendering);

  std::map<Key, Glyph> _glyphs;
  std::optional<Ahead> _ahead;
  std::future<Pixels> _blankPage;
  std::vector<Page> _pages;
  int64_t _picture = 1;
  int64_t _renderings = 0;
  Vec2 _pen{0};
  float _rowHeight = 0;
};

}  // namespace engine
