#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/resources.h"
#include "engine/core/math.h"
#include "engine/render/pixels.h"

namespace engine {

class Atlas;
class Texture;

/// The widths of the four edges that nine-slicing does not stretch.
struct Borders {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  bool operator==(const Borders&) const = default;
};

/// Something to draw: a named part of an atlas ("props/toys/ball"), or pixels made at run time. An asset.
/// Its lengths are world units, with its pivot at (0, 0).
class Picture {
 public:
  /// The art's own units, which are also the interface's, in one world unit.
  static constexpr float kArtUnits = 100;

  /// The corners of a convex part of a picture, in fractions from its bottom left.
  using Patch = std::array<Vec2, 4>;

  struct Definition {
    std::string name;
    std::shared_ptr<Texture> texture;
    /// Where it lies in the texture, in pixels from the top left.
    Rect area;
    Rect bounds;
    Borders slices;
    bool opaque = false;
    std::vector<Patch> cover;
    /// A rectangle in fractions from its bottom left where it has no clear pixel, if any; all of it when opaque.
    Rect core;
    /// Smaller such rectangles beside it, as along a slanted strip or a skyline.
    std::vector<Rect> moreCores;
    /// Keeps the other pictures of its file at hand.
    Asset<Atlas> atlas;
    /// For a copy that another file baked beside its own pictures, because it is drawn among them: the original.
    std::string twinOf;
  };

  explicit Picture(Definition definition);

  static Asset<Picture> Find(std::string_view name);
  static std::vector<std::string> Names(std::string_view folder);

  /// A picture of these pixels. The pivot is a fraction of the size from the bottom left.
  static std::shared_ptr<Picture> FromPixels(Pixels pixels, float pixelsPerUnit = kArtUnits, Vec2 pivot = Vec2(0.5f));
  /// The same from the bytes of an image file. Throws a `ContentError` that names `source` when they are none.
  static std::shared_ptr<Picture> FromBytes(std::string_view bytes, std::string_view source);
  /// Shows other pixels, such as a film's next frame, within the same bounds. Opaque ones are sent as they stand.
  /// Gives back the pixels shown before, so that their memory can take the frame after.
  Pixels Update(Pixels pixels, bool opaque = false);

  const std::string& Name() const { return _definition.name; }
  /// The name without its file: "ball".
  std::string_view ShortName() const;
  /// The rectangle that it covers around its pivot.
  const Rect& Bounds() const { return _definition.bounds; }
  Vec2 Size() const { return Bounds().Size(); }
  /// The pivot as a fraction of the size from the bottom left.
  Vec2 Pivot() const { return -Bounds().min / Size(); }
  const Borders& Slices() const { return _definition.slices; }
  bool IsSliced() const { return Slices() != Borders(); }
  bool IsOpaque() const { return _definition.opaque; }
  /// Patches outside which it is clear. Without any, all of its rectangle is drawn.
  std::span<const Patch> Cover() const { return _definition.cover; }
  /// A part, in fractions from its bottom left, that hides all behind it; empty where none does.
  const Rect& Core() const { return _definition.core; }
  /// That part and any others that hide what is behind them, the largest first.
  std::span<const Rect> Cores() const { return _cores; }
  /// Its size in pixels.
  Vec2 PixelSize() const { return _definition.area.Size(); }
  /// A copy of its pixels. Slow: it decodes the file again.
  Pixels ReadPixels() const;

  const std::shared_ptr<Texture>& GetTexture() const { return _definition.texture; }
  /// The loaded copies of this picture that other files baked on their pages; such a copy draws the same, and can
  /// share a draw call with that file's pictures.
  std::vector<std::shared_ptr<const Picture>> Twins() const;
  /// False when it certainly has no such copy, as most pictures have none: cheap, for each picture drawn. True may
  /// still find none, once a copy's file is let go. For the main thread.
  bool MayHaveTwins() const;
  /// Makes a copy known to its original while the copy lives.
  static void AddTwin(const std::shared_ptr<const Picture>& twin);
  /// Maps a fraction of the picture, from its bottom left, to a fraction of its texture.
  Vec2 ToTexture(Vec2 fraction) const { return _textureOrigin + fraction * _textureSpan; }

 private:
  Definition _definition;
  std::vector<Rect> _cores;
  Vec2 _textureOrigin{0};
  Vec2 _textureSpan{0};
  /// What `MayHaveTwins` found, as the copies stood at that count of them.
  mutable bool _mayHaveTwins = false;
  mutable uint64_t _twinsCounted = 0;
};

}  // namespace engine
