/*
 * Turns a shade into a multiplier for what the draw list already holds.
 */
#include "engine/render/dim.h"

namespace engine {

void Dim::Describe(Fields& fields) { Renderer::Describe(fields); }

Color Dim::Factor(Color shade) {
  const float depth = Clamp01(shade.a);
  // At a depth of 0.5, a channel of 0 gives 0.5 and one of 1 gives 1.
  const auto channel = [depth](float value) { return 1 - depth + depth * Clamp01(value); };
  return {channel(shade.r), channel(shade.g), channel(shade.b), 1};
}

void Dim::Draw(DrawList& list) {
  if (GetColor().a > 0) list.DarkenBehind(Factor(GetColor()));
}

}  // namespace engine
