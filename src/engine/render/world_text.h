#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"

namespace engine {

/// A text that stands in the world among the sprites, such as the points that rise from a splash.
/// Its lengths are world units.
class WorldText final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override { return GetObject().ToWorld().Bounds(Layout().Bounds()); }
  void Draw(DrawList& list) override { Layout().Draw(list, GetObject().ToWorld(), kWhite, &_scaling); }

  const std::string& GetText() const { return _text; }
  void SetText(std::string_view text);
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);

 private:
  const TextLayout& Layout() const;

  std::string _text;
  TextStyle _style{.size = 0.6f, .bold = true, .minSize = 0.1f};
  /// The size of the box around the object that it is set in; without one it does not wrap.
  Vec2 _box{0};
  mutable std::optional<TextLayout> _layout;
  /// Outlives the layout, so that a text changed while it swells goes on as it was.
  TextScaling _scaling;
};

}  // namespace engine
