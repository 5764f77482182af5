#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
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
  bool HasBeenDrawn() const { return _scaling.HasDrawn(); }

 private:
  void Invalidate();

  std::string _text;
  TextStyle _style;
  mutable std::optional<TextLayout> _layout;
  mutable Rect _layoutBox;
  /// Outlives the layout, so that a text changed while it swells goes on as it was.
  TextScaling _scaling;
};

/// How a text comes in, as scales of the object that swells: it first shows at `from`, comes to rest at `rest`, and
/// is at most `most` on the way.
struct Swell {
  float from = 0;
  float rest = 1;
  float most = 1;
};

/// Makes ready ahead, on a background worker while the frames go on, the glyphs that `text` takes to show each of
/// `texts` in turn, the first first, as it comes in by the `swell` of `swelling`, an object at or above it whose scale
/// the swell changes (see `TextScaling::ScalesOfASwell`). Start it on the component that shows them:
/// `StartRoutine(MakeTextsReady(label, label->GetObject(), {"3", "2", "1"}, {.from = 0.3f, .most = 1.1f}))`.
Routine MakeTextsReady(Ref<Text> text, Ref<Object> swelling, std::vector<std::string> texts, Swell swell);

}  // namespace engine
