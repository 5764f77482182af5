#pragma once

#include "engine/ui/anchors.h"
#include "engine/ui/layout_system.h"

namespace engine {

/// Lines up its active children's rectangles; see `RowLayout` and `ColumnLayout`.
class LineLayout : public Arranger, public SizeSource {
 public:
  /// What becomes of the children's sizes.
  enum class Stretch {
    /// They keep their own.
    None,
    /// They span the line's breadth.
    Across,
    /// They span its breadth and share its length equally.
    Both,
  };

  void Describe(Fields& fields) override;

  void SetSpacing(float spacing);
  void SetPadding(Margins padding);
  /// Where the children gather when they leave room.
  void SetAlignment(Anchor alignment);
  void SetStretch(Stretch stretch);

  /// The size that just holds the children.
  Vec2 PreferredSize() const override;

 protected:
  explicit LineLayout(int axis) : _axis(axis) {}

 private:
  void Arrange() override;
  std::vector<Ref<RectTransform>> Items() const;
  float Gaps(size_t items) const;

  int _axis;
  float _spacing = 0;
  Margins _padding;
  Anchor _alignment = Anchor::Centre;
  Stretch _stretch = Stretch::None;
};

/// Lines up its children from left to right.
class RowLayout final : public LineLayout {
 public:
  RowLayout() : LineLayout(0) {}
};

/// Lines up its children from top to bottom.
class ColumnLayout final : public LineLayout {
 public:
  ColumnLayout() : LineLayout(1) {}
};

/// Sizes its rectangle to just hold the text or the layout on the same object.
class ContentFitter final : public Arranger {
 public:
  enum class Fit { Width, Height, Both };

  explicit ContentFitter(Fit fit = Fit::Both) : _fit(fit) {}
  void Describe(Fields& fields) override { fields.Optional("fit", _fit); }

 private:
  void Arrange() override;

  Fit _fit;
};

}  // namespace engine
