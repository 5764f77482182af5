/*
 * Keeps a text with its style, and builds the layout only when it is first needed after a change.
 */
#include "engine/render/world_text.h"

namespace engine {

void WorldText::Describe(Fields& fields) {
  fields.Optional("text", _text);
  fields.Optional("box", _box);
  _style.Describe(fields);
  fields.Action("SetText", this, &WorldText::SetText);
  Renderer::Describe(fields);
}

void WorldText::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _layout.reset();
}

void WorldText::SetStyle(const TextStyle& style) {
  _style = style;
  _layout.reset();
}

const TextLayout& WorldText::Layout() const {
  if (!_layout) {
    _layout.emplace(_text, _style, Rect::Around(Vec2(0), _box));
    // Bounds may also be asked of a text that is switched off, and that must not count as about to
    // be drawn.
    if (IsActiveAndEnabled()) _layout->AboutToBeDrawn();
  }
  return *_layout;
}

}  // namespace engine
