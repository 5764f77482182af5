/*
 * Places children along one axis, 0 for rows and 1 for columns, with the same code indexing
 * vectors by that axis. `Arrange` must size the children before it places them, because the
 * alignment rests on `PreferredSize`, which adds up their present sizes. The setters only ask for
 * a new arrangement. The fitter works outwards instead, taking its own rectangle's size from a
 * source on the same object.
 */
#include "engine/ui/layout.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void LineLayout::Describe(Fields& fields) {
  fields.Optional("spacing", _spacing);
  fields.Optional("padding", _padding);
  fields.Optional("align", _alignment);
  fields.Optional("stretch", _stretch);
}

void LineLayout::SetSpacing(float spacing) {
  _spacing = spacing;
  Invalidate();
}

void LineLayout::SetPadding(Margins padding) {
  _padding = padding;
  Invalidate();
}

void LineLayout::SetAlignment(Anchor alignment) {
  _alignment = alignment;
  Invalidate();
}

void LineLayout::SetStretch(Stretch stretch) {
  _stretch = stretch;
  Invalidate();
}

std::vector<Ref<RectTransform>> LineLayout::Items() const {
  std::vector<Ref<RectTransform>> items;
  for (const Ref<Object>& child : GetObject().Children()) {
    const Ref<RectTransform> rect = child->Get<RectTransform>();
    // Inactive children and those without a rectangle take up neither room nor a gap.
    if (rect && child->IsActiveSelf()) items.push_back(rect);
  }
  return items;
}

// The check also keeps an unsigned count of zero from wrapping round when one is subtracted.
float LineLayout::Gaps(size_t items) const { return items > 1 ? _spacing * static_cast<float>(items - 1) : 0; }

Vec2 LineLayout::PreferredSize() const {
  const auto items = Items();
  const int across = 1 - _axis;
  Vec2 size{0};
  size[_axis] = Gaps(items.size());
  for (const auto& item : items) {
    size[_axis] += item->Size()[_axis];
    size[across] = std::max(size[across], item->Size()[across]);
  }
  return size + _padding.Total();
}

void LineLayout::Arrange() {
  const auto items = Items();
  const Rect frame = RectTransform::Of(GetObject()).LocalRect();
  const Rect room = _padding.Inside(frame);
  // Three children in a room 320 long with a spacing of 10 get (320 - 20) / 3 = 100 each. Counting
  // at least one avoids a division by zero.
  const float share = (room.Size()[_axis] - Gaps(items.size())) / static_cast<float>(std::max<size_t>(items.size(), 1));

  for (const auto& item : items) {
    Vec2 size = item->Size();
    if (_stretch != Stretch::None) size[1 - _axis] = room.Size()[1 - _axis];
    if (_stretch == Stretch::Both) size[_axis] = share;
    // Hung from a corner, a child keeps its size when the line grows around it.
    if (item->GetAnchors() != Anchors::At(Anchor::BottomLeft) || size != item->Size()) {
      item->SetAnchors(Anchors::At(Anchor::BottomLeft));
      item->SetSizeDelta(size);
    }
  }

  const Vec2 alignment = FractionOf(_alignment);
  // Frame and preferred size both include the padding, so their difference is the free length.
  // With 300 against 200 and a fraction of 0.5, the line starts 50 into the room; if the children
  // are too long, it starts before the room.
  float next = room.min[_axis] + (frame.Size() - PreferredSize())[_axis] * alignment[_axis];
  for (size_t i = 0; i < items.size(); ++i) {
    // A column reads from the top, while y runs up.
    const auto& item = items[_axis == 0 ? i : items.size() - 1 - i];
    const Vec2 size = item->Size();
    Vec2 corner = room.min + (room.Size() - size) * alignment;
    corner[_axis] = next;
    // The position is that of the pivot, measured from the frame's lower left corner: a child 100
    // wide at 10 with its pivot at 0.5 goes to 60.
    item->SetAnchoredPosition(corner - frame.min + size * item->Pivot());
    next += size[_axis] + _spacing;
  }
}

void ContentFitter::Arrange() {
  const Ref<SizeSource> source = Get<SizeSource>();
  if (!source) return;
  RectTransform& rect = RectTransform::Of(GetObject());
  const Vec2 preferred = source->PreferredSize();
  const Vec2 present = rect.Size();
  // The axis that is not fitted keeps its present size.
  rect.SetSize({_fit == Fit::Height ? present.x : preferred.x, _fit == Fit::Width ? present.y : preferred.y});
}

}  // namespace engine
