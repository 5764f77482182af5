#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"

namespace QEL {

/// What the two kinds of alignment share: they move their object once, to an offset from an edge or the centre.
class AlignmentBase : public engine::Component {
 public:
  /// `none` leaves that coordinate alone. With `centerRelative` the offset is a fraction of half the view.
  enum class vAlignment { none, top, center, bottom, centerRelative };
  enum class hAlignment { none, left, center, right, centerRelative };

  void Describe(engine::Fields& fields) override;
  /// Moves the object now. Without a camera it stays.
  void SetAlignment();

  /// The offset at which those alignments give the position, in the camera's whole view.
  static engine::Vec2 CalculateOffsetForPosition(const engine::Camera& camera, hAlignment hAlign, vAlignment vAlign,
                                                 engine::Vec2 position);

 protected:
  static engine::Vec2 PositionIn(const engine::Rect& box, hAlignment hAlign, vAlignment vAlign, engine::Vec2 position,
                                 engine::Vec2 offset);

  vAlignment _vAlign = vAlignment::none;
  hAlignment _hAlign = hAlignment::none;
  engine::Vec2 _offset{0};

 private:
  void Awake() override;
  void Start() override;
  virtual engine::Vec2 AlignedPosition(const engine::Camera& camera) const = 0;

  /// Otherwise it waits for its first frame, by when the camera has its final size.
  bool _awakeApply = true;
};

/// Places its object in the camera's view.
class Alignment final : public AlignmentBase {
 public:
  void Describe(engine::Fields& fields) override;
  /// Turns its present place into fractions of the view.
  void GetRelativePosition();

  static engine::Vec2 CalculatePosition(const engine::Camera& camera, hAlignment hAlign, vAlignment vAlign,
                                        engine::Vec2 position, engine::Vec2 offset);

 private:
  engine::Vec2 AlignedPosition(const engine::Camera& camera) const override;

  /// Both alignments count as `centerRelative`.
  bool _relative = false;
};

namespace Utility {

/// Places its object clear of notches and rounded corners.
class SafeAreaAlignment final : public AlignmentBase {
 public:
  void Describe(engine::Fields& fields) override;

  static engine::Vec2 CalculatePosition(const engine::Camera& camera, hAlignment hAlign, vAlignment vAlign,
                                        bool relativeSafeArea, engine::Vec2 position, engine::Vec2 offset);

 private:
  engine::Vec2 AlignedPosition(const engine::Camera& camera) const override;

  bool _relativeSafeArea = true;
};

}  // namespace Utility
}  // namespace QEL
