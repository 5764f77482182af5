/*
 * Works out an element's rectangle from its anchors, pivot and size within the parent's rectangle,
 * and keeps it in step with the object's position. Getters and setters call Refresh, which settles
 * layouts and brings the ancestors up to date before Place does the work. Place goes on to the
 * children only when the rectangle has changed. Results are cached in mutable fields, which is why
 * const methods can move objects.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/global.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_system.h"

namespace engine {
namespace {

/// The size of an element that has neither a size nor a picture.
constexpr Vec2 kDefaultSize{100};

}  // namespace

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Object> parent, Anchors anchors) {
  const Ref<Object> object = Object::Create(std::move(name), parent);
  if (parent) object->SetLayer(parent->Layer());
  const Ref<RectTransform> rect = object->Add<RectTransform>();
  rect->SetAnchors(anchors);
  return rect;
}

RectTransform& RectTransform::Of(Object& object) {
  const Ref<RectTransform> present = object.Get<RectTransform>();
  // Passing the position makes it both the anchored position and the last placed one, so Place
  // does not take it for an outside move.
  return present ? *present : *object.Add<RectTransform>(object.LocalPosition());
}

void RectTransform::Describe(Fields& fields) {
  fields.Optional("anchor", _anchors);
  fields.Optional("size", _sizeDelta);
  fields.Optional("pivot", _pivot);
  // Content says `at`; these two are declared so that a copy stands where its original does.
  fields.Optional("anchoredPosition", _anchoredPosition);
  fields.Optional("placedAt", _placedAt);
}

void RectTransform::Validate() const {
  // Only here can an authored `at` be told from a move by game code, which is not relative to the anchors.
  _placedAt = GetObject().LocalPosition();
  _anchoredPosition += _placedAt;
}

void RectTransform::OnEnable() {
  Global<LayoutSystem>().Add(*this);
  Refresh();
  // Place skips the children when the rectangle comes out as it was, so they are placed here in
  // any case.
  PlaceChildren();
}

void RectTransform::OnDisable() { Global<LayoutSystem>().Remove(*this); }

void RectTransform::SetAnchors(Anchors anchors) {
  // Takes up a pending move of the object under the old anchors. Left until after the change, it
  // would be measured from the new ones. The other setters do the same.
  Refresh();
  _anchors = anchors;
  Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
  Refresh();
  _pivot = pivot;
  Place();
}

Vec2 RectTransform::AnchoredPosition() const {
  Refresh();
  return _anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  Refresh();
  _anchoredPosition = position;
  Place();
}

Vec2 RectTransform::SizeDelta() const {
  Refresh();
  return CurrentSizeDelta();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  Refresh();
  _sizeDelta = delta;
  Place();
}

void RectTransform::SetSize(Vec2 size) {
  Refresh();
  // With anchors that span 300, a size of 320 gives a delta of 20; with anchors at one point, the
  // delta is the size itself.
  SetSizeDelta(size - AnchorSpan());
}

Rect RectTransform::LocalRect() const {
  Refresh();
  return _rect;
}

Rect RectTransform::WorldRect() const {
  // Fetched before ToWorld, because bringing it up to date may move the object.
  const Rect local = LocalRect();
  return GetObject().ToWorld().Bounds(local);
}

Rect RectTransform::ScreenRect() const {
  const Rect local = LocalRect();
  const Ref<Canvas> canvas = GetObject().GetInParent<Canvas>();
  return ((canvas ? canvas->WorldToScreen() : Affine()) * GetObject().ToWorld()).Bounds(local);
}

void RectTransform::Refresh() const {
  Global<LayoutSystem>().Settle();
  // Place reads the parent's stored rectangle, so the ancestors go first, from the root down.
  if (const RectTransform* parent = ParentRect()) parent->Refresh();
  Place();
}

const RectTransform* RectTransform::ParentRect() const {
  const Ref<Object> parent = GetObject().Parent();
  // Looked up again when the parent has changed, and on each call while it has no rectangle, since
  // one may be added later.
  if (parent.Id() != _parentId || !_parentRect) {
    _parentId = parent.Id();
    // Content may leave out a canvas's rectangle, and a child may ask before that canvas is awake.
    if (parent && (parent->Get<Canvas>() || parent->Get<Graphic>())) Of(*parent);
    _parentRect = parent ? parent->Get<RectTransform>() : nullptr;
  }
  return _parentRect.Get();
}

Vec2 RectTransform::AnchorSpan() const {
  // Relies on the _parentRect that ParentRect has stored, so that must have run first.
  return _parentRect ? _parentRect->_rect.Size() * (_anchors.max - _anchors.min) : Vec2(0);
}

Vec2 RectTransform::CurrentSizeDelta() const {
  if (_sizeDelta) return *_sizeDelta;
  const Ref<Graphic> graphic = Get<Graphic>();
  const Vec2 own = graphic ? graphic->NaturalSize().value_or(kDefaultSize) : kDefaultSize;
  // An axis whose anchors coincide takes the graphic's natural size or the default; one that
  // stretches adds nothing to its span.
  return {_anchors.min.x == _anchors.max.x ? own.x : 0, _anchors.min.y == _anchors.max.y ? own.y : 0};
}

void RectTransform::Place() const {
  Object& object = GetObject();
  const RectTransform* parent = ParentRect();
  const Ref<Canvas> canvas = parent ? nullptr : Get<Canvas>();
  const std::optional<Vec2> screenSize = canvas ? canvas->FitToScreen() : std::nullopt;
  const Rect frame = parent ? parent->_rect : Rect();
  // Anchors from 0 to 1 with a pivot of 0.5 give the middle of the parent; anchors both at 1 give
  // its far edge, whatever the pivot.
  const Vec2 origin = frame.min + frame.Size() * glm::mix(_anchors.min, _anchors.max, _pivot);

  // A position other than the one set last is somebody's move and becomes the new anchored
  // position; otherwise the anchors win. With 50 placed and the origin gone from 0 to 30, an
  // untouched object moves to 80, while one moved to 70 stays and is anchored at 40.
  if (object.LocalPosition() != _placedAt) {
    _anchoredPosition = object.LocalPosition() - origin;
  } else if (origin + _anchoredPosition != _placedAt) {
    object.SetLocalPosition(origin + _anchoredPosition);
  }
  _placedAt = object.LocalPosition();

  const Vec2 size = screenSize ? *screenSize : AnchorSpan() + CurrentSizeDelta();
  // The rectangle is relative to the pivot: a width of 100 runs from -50 to 50 at a pivot of 0.5,
  // and from 0 to 100 at 0.
  const Rect rect = screenSize ? Rect::Around(Vec2(0), size) : Rect{-size * _pivot, size * (1.f - _pivot)};
  // Stored before the children are placed, as they read it. A mere move ends here, since the
  // children's positions are relative to this object.
  if (std::exchange(_rect, rect) == rect) return;
  PlaceChildren();
  Global<LayoutSystem>().Invalidate(object);
}

void RectTransform::PlaceChildren() const {
  for (const Ref<Object>& child : GetObject().Children()) {
    if (const Ref<RectTransform> rect = child->Get<RectTransform>()) rect->Place();
  }
}

}  // namespace engine
