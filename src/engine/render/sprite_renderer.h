#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace engine {

/// How a picture fills a size that is not its own.
enum class SpriteMode { Stretched, Sliced, Tiled };

/// Draws a picture with its pivot on the object.
class SpriteRenderer final : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Asset<Picture> picture) : _picture(std::move(picture)) {}

  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;

  /// May be empty; then nothing is drawn.
  const Asset<Picture>& GetPicture() const { return _picture; }
  void SetPicture(Asset<Picture> picture) { _picture = std::move(picture); }
  /// Mirrors it about its pivot.
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  void SetFlipY(bool flip) { _flipY = flip; }
  /// Its size before the object's scale: the picture's own unless one was set.
  Vec2 Size() const;
  void SetSize(Vec2 size) { _size = size; }
  void SetMode(SpriteMode mode) { _mode = mode; }
  /// How far a tiled picture is scrolled, in tiles. A growing x moves it to the left.
  Vec2 TileOffset() const { return _tileOffset; }
  void SetTileOffset(Vec2 offset) { _tileOffset = offset; }
  /// The rectangle that it covers in its object's space, unflipped.
  Rect LocalBounds() const;

 private:
  Affine Pose() const;

  Asset<Picture> _picture;
  bool _flipX = false;
  bool _flipY = false;
  SpriteMode _mode = SpriteMode::Stretched;
  std::optional<Vec2> _size;
  Vec2 _tileOffset{0};
};

}  // namespace engine
