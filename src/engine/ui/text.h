#pragma once

#include "engine/render/text_layout.h"
#include "engine/ui/anchors.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_system.h"

namespace engine {

/// Words in a rectangle, in any script. Fingers pass through it unless it is told to block them.
class Text final : public Graphic, public SizeSource {
 public:
  explicit Text(std::string text = "");

  void Describe(Fields& fields) override;
  void Draw(DrawList& list) override;
  /// The size of its lines; with wrapping, as they break at the present width.
  Vec2 PreferredSize() const override;

  const std::string& GetText() const { return _text; }
  void SetText(std::string text);
  /// Size, best fit, rich text, outline and the like.
  const TextStyle& Style() const { return _style; }
  void SetStyle(const TextStyle& style);
  void SetAlignment(Anchor alignment);

  /// The lines as they are set in the rectangle. They are set only when asked for or drawn.
  const TextLayout& Layout() const;

 private:
  void Invalidate();

  std::string _text;
  TextStyle _style;
  mutable std::optional<TextLayout> _layout;
  mutable Rect _layoutBox;
  /// Outlives the layout, so that a text changed while it swells goes on as it was.
  TextScaling _scaling;
};

}  // namespace engine
