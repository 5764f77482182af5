/*
 * Draws a picture, or plain colour without one, over a rectangle, whole or in part. `Draw` settles
 * the area and chooses by the fill amount; bars and pies push a clip and leave the painting to
 * `DrawWhole`, so the modes are handled in one place. Mode and area follow the picture shown,
 * which may be a control's state picture, whereas the natural size follows the image's own.
 */
#include "engine/ui/image.h"

#include <array>

namespace engine {
namespace {

float LeastOf(Vec2 values) { return std::min(values.x, values.y); }

/// Borders shrink evenly where they would overlap, so that round corners stay round.
float BorderScale(const Picture& picture, Vec2 size) {
  const Borders& slices = picture.Slices();
  const Vec2 borders{slices.left + slices.right, slices.top + slices.bottom};
  float scale = Picture::kArtUnits;
  // A picture that is sliced along one axis only is as thick as its rectangle, and its ends are in proportion.
  for (const int axis : {0, 1}) {
    // For a 30 by 10 picture with borders of 10 at left and right, in a rectangle of 100 by 20,
    // the scale is 20 / 10 = 2 and the ends are 20 wide. In one only 30 wide, the loop below
    // lowers it to 30 / 20 = 1.5, so that the ends just meet.
    if (borders[axis] == 0) scale = size[axis] / picture.Size()[axis];
  }
  for (const int axis : {0, 1}) {
    if (borders[axis] > 0) scale = std::min(scale, size[axis] / borders[axis]);
  }
  return scale;
}

}  // namespace

void Image::Describe(Fields& fields) {
  fields.Optional("picture", _picture);
  fields.Optional("mode", _mode);
  fields.Optional("keepAspect", _keepAspect);
  fields.Optional("fill", _fill);
  fields.Optional("fillAmount", _fillAmount);
  fields.Action("SetFillAmount", this, &Image::SetFillAmount);
  Graphic::Describe(fields);
}

std::optional<Vec2> Image::NaturalSize() const {
  return _picture ? std::optional(_picture->Size() * Picture::kArtUnits) : std::nullopt;
}

void Image::SetPicture(Asset<Picture> picture) {
  _picture = std::move(picture);
  // `NaturalSize` depends on the picture, so the rectangle has to be refreshed after a change.
  if (const Ref<RectTransform> rect = Get<RectTransform>()) rect->Refresh();
}

ImageMode Image::Mode() const {
  if (_mode != ImageMode::Automatic) return _mode;
  // Automatic mode reads the picture, so callers must make sure that there is one before they ask
  // for the mode.
  return ShownPicture()->IsSliced() ? ImageMode::Sliced : ImageMode::Simple;
}

Rect Image::Area() const {
  Rect rect = GetRect().LocalRect();
  if (!_keepAspect || !ShownPicture() || Mode() != ImageMode::Simple) return rect;
  const Vec2 own = ShownPicture()->Size();
  // The smaller ratio fits both axes: a 200 by 100 picture in a 100 by 100 rectangle has ratios
  // 0.5 and 1, and so becomes 100 by 50, centred.
  return Rect::Around(rect.Centre(), own * LeastOf(rect.Size() / own));
}

void Image::Draw(DrawList& list) {
  const Rect area = Area();
  if (FillAmount() == 0 || LeastOf(area.Size()) <= 0) return;
  // The amount is clamped, so anything at or above full compares equal to 1 and needs no clip.
  if (FillAmount() == 1) {
    DrawWhole(list, area);
  } else if (_fill == ImageFill::Clockwise || _fill == ImageFill::Anticlockwise) {
    DrawPie(list, area);
  } else {
    DrawBar(list, area);
  }
}

void Image::DrawWhole(DrawList& list, const Rect& area) const {
  const Affine& pose = GetObject().ToWorld();
  const Paint paint{StateTint()};
  const Asset<Picture>& picture = ShownPicture();
  if (!picture) {
    list.Fill(pose, area, paint);
  } else if (Mode() == ImageMode::Sliced) {
    list.NineSlice(*picture, pose, area, paint, BorderScale(*picture, area.Size()));
  } else if (Mode() == ImageMode::Tiled) {
    list.Tiles(*picture, pose, area, picture->Size() * Picture::kArtUnits, paint);
  } else {
    list.Quad(*picture, pose, area, paint);
  }
}

void Image::DrawBar(DrawList& list, const Rect& area) const {
  const int axis = _fill == ImageFill::FromLeft || _fill == ImageFill::FromRight ? 0 : 1;
  // At a fill of 0.25, a bar 200 long has 150 empty; from the left, that comes off the right end
  // and leaves the first 50.
  const float empty = area.Size()[axis] * (1 - FillAmount());
  Rect shown = area;
  if (_fill == ImageFill::FromLeft || _fill == ImageFill::FromBottom) {
    shown.max[axis] -= empty;
  } else {
    shown.min[axis] += empty;
  }
  // A sliced bar grows with both its round ends; any other is uncovered.
  const bool grows = ShownPicture() && Mode() == ImageMode::Sliced;
  list.PushClip(GetObject().ToWorld(), grows ? area : shown);
  // A growing bar is drawn into the shortened rectangle, where `BorderScale` also shrinks its ends
  // once they no longer fit. Other modes keep the full rectangle, so their picture stays still
  // while the clip moves.
  DrawWhole(list, grows ? shown : area);
  list.PopClip();
}

void Image::DrawPie(DrawList& list, const Rect& area) const {
  // A clip must be convex, so the pie is drawn a quarter at a time, each under a wedge that reaches past the corner.
  constexpr float kQuarter = 90;
  const float sweep = 360 * FillAmount();
  const float turn = _fill == ImageFill::Clockwise ? -1 : 1;
  // Points lie two whole sizes from the centre. The straight edge between two of them a quarter
  // apart still passes at about 1.41 sizes, well beyond a corner at about 0.71. Angles are
  // stretched with the rectangle, so 45 degrees always points at a corner.
  const auto rim = [&](float degrees) { return area.Centre() + Rotated({0, 2}, turn * degrees) * area.Size(); };
  for (int quarter = 0; static_cast<float>(quarter) * kQuarter < sweep; ++quarter) {
    const float from = static_cast<float>(quarter) * kQuarter;
    // A fill of 0.6 sweeps 216 degrees: wedges from 0 to 90, 90 to 180 and 180 to 216.
    const std::array wedge{area.Centre(), rim(from), rim(std::min(from + kQuarter, sweep))};
    list.PushClip(GetObject().ToWorld(), wedge);
    DrawWhole(list, area);
    list.PopClip();
  }
}

}  // namespace engine
