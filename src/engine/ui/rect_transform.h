#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"

namespace engine {

/// The rectangle of an interface element, hung in its parent's by anchors. The object's position is the rectangle's
/// pivot: set either and the other follows. In content, the object's `at` is the anchored position.
/// Every answer is up to date at the moment of asking.
class RectTransform final : public Component {
 public:
  /// A new object with a rectangle under `parent`.
  static Ref<RectTransform> Create(std::string name, Ref<Object> parent, Anchors anchors = {});
  /// The object's rectangle. One is added if there is none, with the object's position as its anchored one.
  static RectTransform& Of(Object& object);

  explicit RectTransform(Vec2 at = Vec2(0)) : _anchoredPosition(at), _placedAt(at) {}
  void Describe(Fields& fields) override;

  Anchors GetAnchors() const { return _anchors; }
  /// Keeps the anchored position and the size delta.
  void SetAnchors(Anchors anchors);
  /// The point that is placed, turned and scaled about, as fractions of the rectangle.
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);
  /// From the anchors to the pivot.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);
  /// How much larger it is than the span of its anchors. Until one is given, it is the size of its picture, or nothing
  /// along an axis that stretches.
  Vec2 SizeDelta() const;
  void SetSizeDelta(Vec2 delta);
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);

  /// In its object's own space.
  Rect LocalRect() const;
  /// The upright rectangle around it in the world. An overlay canvas's world is the screen.
  Rect WorldRect() const;
  /// The upright rectangle around it in screen pixels.
  Rect ScreenRect() const;

  /// A scale about its centre that only changes how it and its children are drawn, so it never fights with game code
  /// that scales the object.
  Vec2 Squash() const { return _squash; }
  void SetSquash(Vec2 squash) { _squash = squash; }

  /// Takes up a new parent, a move of its object, or a new picture. It happens by itself before each frame is drawn.
  void Refresh() const;

 private:
  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;

  const RectTransform* ParentRect() const;
  Vec2 AnchorSpan() const;
  Vec2 CurrentSizeDelta() const;
  void Place() const;
  void PlaceChildren() const;

  Anchors _anchors;
  Vec2 _pivot{0.5f};
  std::optional<Vec2> _sizeDelta;
  mutable Vec2 _anchoredPosition;
  mutable Vec2 _placedAt;  ///< where it last put its object; any other position is somebody else's move
  Vec2 _squash{1};

  mutable Rect _rect;
  mutable OwnerId _parentId;
  mutable Ref<RectTransform> _parentRect;

  friend class LayoutSystem;
};

}  // namespace engine
