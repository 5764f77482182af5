#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Dims all that is drawn before it, as a shade of its colour laid over the whole screen at its alpha would, but by
/// darkening the colours of what is behind, so that it costs no pixels: the world goes dim behind a panel or a prize
/// that is shown in front of it. Its colour is that of the shade, and its alpha how deep; at 0 it changes nothing.
/// What lies behind is darkened to that colour where it is white and towards black where it is dark, so a dim is
/// that much deeper in the shadows than a laid-over shade.
class Dim final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override { return kEverywhere; }
  void Draw(DrawList& list) override;

  /// What each of red, green and blue behind it is multiplied by.
  static Color Factor(Color shade);
};

}  // namespace engine
