#include "engine/ui/text.h"

#include "engine/core/global.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr float kDefaultSize = 48;

/// How many pixels of the screen a unit of the text spans, with the scale of `swelling` taken as 1.
float PixelsPerUnitAtRest(const Text& text, Object& swelling) {
  const Vec2 scale = swelling.LocalScale();
  swelling.SetLocalScale(Vec2(1));
  const Ref<Canvas> canvas = text.GetObject().GetInParent<Canvas>();
  const Affine atRest = (canvas ? canvas->WorldToScreen() : Affine()) * text.GetObject().ToWorld();
  swelling.SetLocalScale(scale);
  return std::max(glm::length(atRest.x), glm::length(atRest.y));
}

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
  if (!_layout || box != _layoutBox) {
    _layout.emplace(_text, _style, box);
    if (IsActiveAndEnabled()) _layout->AboutToBeDrawn();
  }
  _layoutBox = box;
  return *_layout;
}

void Text::Invalidate() {
  _layout.reset();
  Global<LayoutSystem>().Invalidate(GetObject());
}

Routine MakeTextsReady(Ref<Text> text, Ref<Object> swelling, std::vector<std::string> texts, Swell swell) {
  if (!text || !swelling || swell.rest <= 0) co_return;
  const float pixelsPerUnit = PixelsPerUnitAtRest(*text, *swelling);
  const float atRest = pixelsPerUnit * swell.rest;
  for (const std::string& each : texts) {
    if (!text) co_return;
    // The text that it shows is set already: fitting it to its box may take longer than a frame should.
    std::optional<TextLayout> own;
    const TextLayout& layout =
        each == text->GetText() ? text->Layout() : own.emplace(each, text->Style(), text->GetRect().LocalRect());
    std::vector<float> scales =
        TextScaling::ScalesOfASwell(atRest, layout.FontSize(), swell.from / swell.rest, swell.most / swell.rest);
    // A text drawn for the first time is taken to be at rest; the others come in while it moves.
    if (&each == &texts.front() && swell.from > 0 && !text->HasBeenDrawn()) {
      scales.insert(scales.begin(), pixelsPerUnit * swell.from);
    }
    GlyphAtlas::Wanted wanted;
    for (const float scale : scales) std::ranges::move(layout.Wanted(scale), std::back_inserter(wanted));
    while (Global<GlyphAtlas>().PrepareAhead(wanted) > 0) co_await NextFrame();
  }
}

}  // namespace engine
