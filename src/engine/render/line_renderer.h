#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Draws a band through points: a rope, a fishing line, a slingshot's rubber. It is of plain colour with smooth edges,
/// or shows a picture whose x axis runs along it.
class LineRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;

  const std::vector<Vec2>& Points() const { return _points; }
  void SetPoints(std::vector<Vec2> points) { _points = std::move(points); }
  /// Throws when there is no such point.
  void SetPoint(int index, Vec2 point) { _points.at(index) = point; }
  /// Whether the points are in the world, as they are unless told otherwise, or in the object's space.
  void SetWorldSpace(bool worldSpace) { _worldSpace = worldSpace; }
  /// In world units. With an `endWidth` it tapers.
  void SetWidth(float width, std::optional<float> endWidth = std::nullopt);
  /// A tiled picture repeats at its own proportions; any other is stretched over the whole length.
  void SetPicture(Asset<Picture> picture, bool tiled = false);

 private:
  /// A point of the line in the world, with how the band lies across it.
  struct Joint {
    Vec2 point{0};
    /// To the left, and so long that a band of width 2 keeps that width round the bend.
    Vec2 across{0};
    float distance = 0;
    float halfWidth = 0;
  };

  std::vector<Joint> Joints() const;
  void DrawPictured(DrawList& list, const std::vector<Joint>& joints) const;
  static void DrawPlain(DrawList& list, const std::vector<Joint>& joints);

  std::vector<Vec2> _points;
  bool _worldSpace = true;
  float _width = 0.1f;
  std::optional<float> _endWidth;
  Asset<Picture> _picture;
  bool _tiled = false;
  /// Units a second that a tiled picture runs along the line, from its first point on: water down a slide.
  float _flow = 0;
  /// How far along a longer line its first point lies, so that a line cut into pieces, to be culled piece by piece,
  /// repeats its picture without a seam.
  float _along = 0;
};

}  // namespace engine
