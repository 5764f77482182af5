#include "engine/ui/text.h"

#include "engine/core/global.h"

namespace engine {
namespace {

constexpr float kDefaultSize = 48;

}  // namespace

Text::Text(std::string text) : Graphic(false), _text(std::move(text)) { _style.size = kDefaultSize; }

void Text::Describe(Fields& fields) {
  fields.Optional("text", _text);
  _style.Describe(fields);
  fields.Action("SetText", this, &Text::SetText);
  Graphic::Describe(fields);
}

void Text::Draw(DrawList& list) {
  const TextLayout& layout = Layout();
  layout.Draw(list, GetObject().ToWorld(), StateTint(), &_scaling);
}

Vec2 Text::PreferredSize() const { return Layout().Size(); }

void Text::SetText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  if (std::exchange(_style, style) != style) Invalidate();
}

void Text::SetAlignment(Anchor alignment) {
  // Both run in reading order, like the rows and columns of the anchors.
  _style.align = static_cast<TextAlign>(static_cast<int>(alignment) % 3);
  _style.verticalAlign = static_cast<TextVerticalAlign>(static_cast<int>(alignment) / 3);
  Invalidate();
}

const TextLayout& Text::Layout() const {
  const Rect box = GetRect().LocalRect();
  if (!_layout || box != _layoutBox) _layout.emplace(_text, _style, box);
  _layoutBox = box;
  return *_layout;
}

void Text::Invalidate() {
  _layout.reset();
  Global<LayoutSystem>().Invalidate(GetObject());
}

}  // namespace engine
