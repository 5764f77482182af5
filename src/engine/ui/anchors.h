#pragma once

#include "engine/content/fields.h"

namespace engine {

/// The nine places of a rectangle.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

/// The place as fractions of the rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 FractionOf(Anchor anchor) {
  const int column = static_cast<int>(anchor) % 3;
  const int row = static_cast<int>(anchor) / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

/// Where an element hangs in its parent, as fractions of it. Along an axis on which they differ, it stretches.
/// In content: an `Anchor`'s name; `Fill`, `FillTop`, `FillMiddle`, `FillBottom`, `FillLeft`, `FillCentre` or
/// `FillRight`; a point `[x, y]`; or `[left, bottom, right, top]`.
struct Anchors {
  Vec2 min{0.5f};
  Vec2 max{0.5f};

  static constexpr Anchors At(Anchor anchor) { return {FractionOf(anchor), FractionOf(anchor)}; }
  static constexpr Anchors Fill() { return {{0, 0}, {1, 1}}; }

  bool operator==(const Anchors&) const = default;
};

template <>
struct Codec<Anchors> {
  static void Read(const Data& data, Anchors& anchors);
};

/// A distance for each side. In content: one number, `[across, up]` or `[left, bottom, right, top]`.
struct Margins {
  Vec2 low{0};   ///< left and bottom
  Vec2 high{0};  ///< right and top

  static constexpr Margins All(float distance) { return {Vec2(distance), Vec2(distance)}; }

  Vec2 Total() const { return low + high; }
  Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
  Rect Around(const Rect& rect) const { return {rect.min - low, rect.max + high}; }
};

template <>
struct Codec<Margins> {
  static void Read(const Data& data, Margins& margins);
};

}  // namespace engine
