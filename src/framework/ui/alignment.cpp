/*
 * Places objects against the edges or centre of the camera's view or of the safe area. Each axis
 * is handled on its own: an alignment and a box give a Ruler, which turns an offset into a world
 * coordinate and back. AlignmentBase decides when to move the object, and its subclasses decide
 * through AlignedPosition which box is measured.
 */
#include "framework/ui/alignment.h"

#include "engine/device/device.h"
#include "framework/ui/get_screen.h"

namespace QEL {

using namespace engine;
using Utility::SafeAreaAlignment;

namespace {

using hAlignment = AlignmentBase::hAlignment;
using vAlignment = AlignmentBase::vAlignment;

/// Along one axis: where an offset is measured from, and in what unit.
struct Ruler {
  float origin = 0;
  float unit = 1;

  float At(float offset) const { return origin + unit * offset; }
  // The inverse of At, except for a zero unit, as with `none` or a box of no size, where it gives
  // 0 and avoids the division.
  float OffsetOf(float coordinate) const { return unit == 0 ? 0 : (coordinate - origin) / unit; }
};

// For a box from -4 to 6, `right` with offset -1 gives 5, so moving inwards from the right or top
// takes a negative offset. `centerRelative` has origin 1 and unit 5, so 0.5 gives 3.5.
Ruler RulerOf(const Rect& box, hAlignment align, float x) {
  switch (align) {
    case hAlignment::left:
      return {box.min.x};
    case hAlignment::center:
      return {box.Centre().x};
    case hAlignment::right:
      return {box.max.x};
    case hAlignment::centerRelative:
      return {box.Centre().x, std::abs(box.Size().x) / 2};
    case hAlignment::none:
      break;
  }
  // With a unit of 0 the offset has no effect, and At returns the coordinate that was passed in.
  return {x, 0};
}

Ruler RulerOf(const Rect& box, vAlignment align, float y) {
  switch (align) {
    case vAlignment::top:
      // World y grows upwards, so the top is the box's maximum.
      return {box.max.y};
    case vAlignment::center:
      return {box.Centre().y};
    case vAlignment::bottom:
      return {box.min.y};
    case vAlignment::centerRelative:
      return {box.Centre().y, std::abs(box.Size().y) / 2};
    case vAlignment::none:
      break;
  }
  return {y, 0};
}

Rect ViewOf(const Camera& camera) { return {GetScreen::MinWorld(camera), GetScreen::MaxWorld(camera)}; }

}  // namespace

void AlignmentBase::Describe(Fields& fields) {
  fields.Optional("vAlign", _vAlign);
  fields.Optional("hAlign", _hAlign);
  fields.Optional("xOffset", _offset.x);
  fields.Optional("yOffset", _offset.y);
  fields.Optional("awakeApply", _awakeApply);
  fields.Action("SetAlignment", this, &AlignmentBase::SetAlignment);
}

void AlignmentBase::SetAlignment() {
  if (const Ref<Camera> camera = GetScreen::FindCamera()) GetObject().SetPosition(AlignedPosition(*camera));
}

Vec2 AlignmentBase::CalculateOffsetForPosition(const Camera& camera, hAlignment hAlign, vAlignment vAlign,
                                               Vec2 position) {
  const Rect view = ViewOf(camera);
  // Each axis uses the ruler that PositionIn would use for the same box, so feeding the result
  // back in returns the position.
  return {RulerOf(view, hAlign, position.x).OffsetOf(position.x),
          RulerOf(view, vAlign, position.y).OffsetOf(position.y)};
}

Vec2 AlignmentBase::PositionIn(const Rect& box, hAlignment hAlign, vAlignment vAlign, Vec2 position, Vec2 offset) {
  return {RulerOf(box, hAlign, position.x).At(offset.x), RulerOf(box, vAlign, position.y).At(offset.y)};
}

void AlignmentBase::Awake() {
  if (_awakeApply) SetAlignment();
}

void AlignmentBase::Start() {
  // The exact opposite of the test in Awake, so a single one of the two moves the object.
  if (!_awakeApply) SetAlignment();
}

void Alignment::Describe(Fields& fields) {
  AlignmentBase::Describe(fields);
  fields.Optional("relative", _relative);
}

void Alignment::GetRelativePosition() {
  const Ref<Camera> camera = GetScreen::FindCamera();
  if (!camera) return;
  _hAlign = hAlignment::centerRelative;
  _vAlign = vAlignment::centerRelative;
  // The alignments are changed first because the offset has to be measured with them. An object at
  // 3.5 in a view from -4 to 6 stores 0.5, and in a view from -8 to 12 it would then be placed at
  // 7.
  _offset = CalculateOffsetForPosition(*camera, _hAlign, _vAlign, GetObject().Position());
}

Vec2 Alignment::CalculatePosition(const Camera& camera, hAlignment hAlign, vAlignment vAlign, Vec2 position,
                                  Vec2 offset) {
  return PositionIn(ViewOf(camera), hAlign, vAlign, position, offset);
}

Vec2 Alignment::AlignedPosition(const Camera& camera) const {
  // The flag overrides the alignments but does not convert the offset, which must already be in
  // fractions of half the view.
  return CalculatePosition(camera, _relative ? hAlignment::centerRelative : _hAlign,
                           _relative ? vAlignment::centerRelative : _vAlign, GetObject().Position(), _offset);
}

void SafeAreaAlignment::Describe(Fields& fields) {
  AlignmentBase::Describe(fields);
  fields.Optional("relativeSafeArea", _relativeSafeArea);
}

Vec2 SafeAreaAlignment::CalculatePosition(const Camera& camera, hAlignment hAlign, vAlignment vAlign,
                                          bool relativeSafeArea, Vec2 position, Vec2 offset) {
  const Rect pixels = Device::SafeArea();
  // The device gives the safe area in screen pixels, so both corners are taken to world units
  // before they can serve as a box.
  const Rect safe{camera.ScreenToWorld(pixels.min), camera.ScreenToWorld(pixels.max)};
  // With the safe area as the box, `centerRelative` fractions refer to half of its size and not of
  // the view's.
  return PositionIn(relativeSafeArea ? safe : ViewOf(camera), hAlign, vAlign, position, offset);
}

Vec2 SafeAreaAlignment::AlignedPosition(const Camera& camera) const {
  return CalculatePosition(camera, _hAlign, _vAlign, _relativeSafeArea, GetObject().Position(), _offset);
}

}  // namespace QEL
