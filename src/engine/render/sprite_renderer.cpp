/*
 * Draws a picture stretched, sliced or tiled over a rectangle around its pivot. `LocalBounds`
 * gives that rectangle unflipped and `Pose` adds the flips; `Bounds` and `Draw` both use the two,
 * so culling agrees with what is drawn.
 */
#include "engine/render/sprite_renderer.h"

namespace engine {

void SpriteRenderer::Describe(Fields& fields) {
  fields.Optional("picture", _picture);
  fields.Optional("flipX", _flipX);
  fields.Optional("flipY", _flipY);
  fields.Optional("mode", _mode);
  fields.Optional("size", _size);
  fields.Optional("tileOffset", _tileOffset);
  fields.Action("SetPicture", this, &SpriteRenderer::SetPicture);
  Renderer::Describe(fields);
}

Vec2 SpriteRenderer::Size() const { return _size.value_or(_picture ? _picture->Size() : Vec2(0)); }

Rect SpriteRenderer::LocalBounds() const {
  if (!_picture) return {};
  if (!_size) return _picture->Bounds();
  // A pivot of (0.5, 0) and a size of (4, 2) span (-2, 0) to (2, 2).
  return {-_picture->Pivot() * *_size, (1.f - _picture->Pivot()) * *_size};
}

Affine SpriteRenderer::Pose() const {
  Affine pose = GetObject().ToWorld();
  // Negating an axis mirrors about the object's origin, where the pivot lies.
  if (_flipX) pose.x = -pose.x;
  if (_flipY) pose.y = -pose.y;
  return pose;
}

Rect SpriteRenderer::Bounds() const { return Pose().Bounds(LocalBounds()); }

void SpriteRenderer::Draw(DrawList& list) {
  if (!_picture) return;
  switch (_mode) {
    case SpriteMode::Stretched:
      return list.Quad(*_picture, Pose(), LocalBounds());
    case SpriteMode::Sliced:
      return list.NineSlice(*_picture, Pose(), LocalBounds());
    case SpriteMode::Tiled:
      return list.Tiles(*_picture, Pose(), LocalBounds(), _picture->Size(), {}, _tileOffset);
  }
}

}  // namespace engine
