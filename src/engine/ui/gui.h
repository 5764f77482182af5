#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/finger.h"
#include "engine/render/text_layout.h"

namespace engine {

/// The widgets of an `ImmediateOverlay`. Unlike other screen points, theirs are pixels from the TOP left, with y down.
/// A widget is known from frame to frame by its place in the order of the calls.
class Gui {
 public:
  /// The size of the type in the widgets that follow.
  void SetFontSize(float size) { _fontSize = size; }
  /// How high a text is when it is set at that width.
  float TextHeight(const std::string& text, float width) const;

  /// Rich text from the top left of the rectangle. Fingers pass through it.
  void Label(const Rect& rect, const std::string& text);
  /// Plain colour that fingers do not pass through.
  void Box(const Rect& rect, Color color);
  /// Answers true in the frame in which it is tapped. Without a text it is unseen.
  bool Button(const Rect& rect, const std::string& text = "");
  /// A button that answers its new state.
  bool Toggle(const Rect& rect, bool on, const std::string& text);
  /// Answers its new value.
  float Slider(const Rect& rect, float value, float min, float max);
  /// The widgets up to `EndScroll` lie in a content of that size, of which the view shows the part from `scrolled` on.
  /// Answers the new `scrolled`, held within the content.
  Vec2 BeginScroll(const Rect& view, Vec2 scrolled, Vec2 contentSize);
  void EndScroll();

  /// Where the first widget whose text holds these words is, in ordinary screen points.
  std::optional<Rect> Find(std::string_view words) const;

 private:
  friend class ImmediateOverlay;
  friend class ImmediateOverlays;

  /// One coloured rectangle or text, in ordinary screen points.
  struct Piece {
    Rect rect;
    Rect clip;
    Color fill = kClear;
    std::string text;
    TextStyle style;
    bool solid = false;
    std::optional<TextLayout> layout;
  };

  /// The finger that works the overlay.
  struct Touch {
    Finger finger;
    size_t piece = 0;
    Vec2 seenAt{0};  ///< where the last frame saw it
    bool lifted = false;
  };

  void BeginFrame();
  void EndFrame();
  void Draw(DrawList& list);
  bool Covers(Vec2 point) const { return PieceAt(point).has_value(); }
  void Press(const Finger& finger);
  void Move(const Finger& finger);
  void Release(const Finger& finger);

  std::optional<size_t> PieceAt(Vec2 point) const;
  Rect ToScreen(const Rect& rect) const;
  TextStyle LabelStyle() const;
  void Add(Piece piece);
  /// The touch, if the finger came down on the piece that is added next.
  const Touch* NextHeld() const { return _touch && _touch->piece == _count ? &*_touch : nullptr; }

  std::vector<Piece> _pieces;
  size_t _count = 0;
  std::optional<Touch> _touch;
  float _fontSize = 20;
  Vec2 _origin{0};
  Rect _clip;
};

}  // namespace engine
