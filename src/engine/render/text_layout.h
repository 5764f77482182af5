#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/glyph_atlas.h"

namespace engine {

enum class TextAlign { Left, Centre, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set. Lengths are in the units of the box that it is set in.
struct TextStyle {
  /// The size of the type; with `bestFit`, the greatest.
  float size = 32;
  Color color;
  bool bold = false;
  TextAlign align = TextAlign::Centre;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  /// Breaks lines that are wider than the box.
  bool wrap = true;
  /// Shrinks the type, down to `minSize`, until the text fits the box.
  bool bestFit = false;
  float minSize = 10;
  /// Follows <b>, <color=#rrggbb> (or a plain colour's name) and <size=40>, each up to its closing tag.
  bool rich = true;
  float lineSpacing = 1;
  /// The width of a line around the letters, as a fraction of the type's size; 0.08 is a sturdy one.
  float outline = 0;
  Color outlineColor = Color::Hex(0x4a2c2a);

  /// Declares each member under its own name, but the colour as `textColor`.
  void Describe(Fields& fields);
  bool operator==(const TextStyle&) const = default;
};

/// Follows the scale at which one text is drawn from one time to the next. While that changes, as when the text
/// swells or shrinks, its glyphs are rendered only at powers of two at or above the size at which they are seen, and
/// shrunk on the card to that, rather than anew in every frame; once it rests, two frames still, they are rendered
/// sharp at its size.
class TextScaling {
 public:
  /// The pixels to a unit of the text at which to render glyphs that are seen at `pixelsPerUnit`. `typeSize` is the
  /// size of its type, which then lands on a power of two.
  float RenderedAt(float pixelsPerUnit, float typeSize);
  /// Whether a text has been drawn with it: a new text that then shows while its scale changes is moving.
  bool HasDrawn() const { return _drawnAt > 0; }
  /// The scales, least first, at which a text of `typeSize` that comes in at `from` times its size at rest, at
  /// `pixelsPerUnit`, and swells or shrinks to rest there, reaching up to `most` times it on the way, has its glyphs
  /// rendered: on the way, and at rest. From nothing, `from` is 0. A text drawn for the first time is taken to be at
  /// rest, so that one that comes in where none was before is also rendered at `from` times its size.
  static std::vector<float> ScalesOfASwell(float pixelsPerUnit, float typeSize, float from, float most);

 private:
  float _drawnAt = 0;
  float _inFlight = 0;
  int _stillFrames = 0;
};

/// A UTF-8 text in any script, set in a box. Keep it until the text, the style or the box changes.
/// It is drawn sharp at any scale.
class TextLayout {
 public:
  /// A letter; in a script whose letters join, a word.
  struct Glyph {
    std::string text;
    /// Where it begins in the text, in bytes.
    size_t offset = 0;
    int face = 0;
    float size = 0;
    Color color;
    /// The left end of its baseline.
    Vec2 position{0};
    float advance = 0;
  };

  TextLayout() = default;
  /// A box without width does not wrap: the text is aligned about it.
  TextLayout(std::string_view text, const TextStyle& style, const Rect& box);

  /// The characters of the text that no installed font has.
  static std::u32string MissingGlyphs(std::string_view text);

  /// The rectangle that the lines take up.
  const Rect& Bounds() const { return _bounds; }
  Vec2 Size() const { return _bounds.Size(); }
  /// The size of the type after best fit.
  float FontSize() const { return _style.size; }
  const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  /// The upright line, without width, where a caret before that byte of the text stands.
  Rect Caret(size_t offset) const;

  /// With a `scaling` that the holder keeps from one frame to the next, a text whose scale is changing costs few
  /// glyph renderings; without one, it is always drawn as at rest. A small number that such a holder shows, as a score
  /// or a count of what is left, goes on counting: once it is drawn at rest, its other digits are made ahead.
  void Draw(DrawList& list, const Affine& pose, Color tint = kWhite, TextScaling* scaling = nullptr) const;
  /// Has the glyph images that drawing it at `pixelsPerUnit` takes made on a background worker, and answers how many
  /// are not ready yet: asked once a frame until it answers none, a text about to appear or swell is made ready
  /// while the frames go on, and then costs none.
  size_t PrepareAhead(float pixelsPerUnit) const;
  /// Tells that it is shown: the glyph atlas makes its first page ahead, if it has none, on a background worker.
  void AboutToBeDrawn() const;
  /// The glyph images that drawing it at `pixelsPerUnit` takes, for `GlyphAtlas::PrepareAhead`.
  GlyphAtlas::Wanted Wanted(float pixelsPerUnit) const;

 private:
  void Shrink(float scale);
  /// All ten digits in the faces and sizes of those that it shows, where they are small.
  GlyphAtlas::Wanted OtherDigits(float pixelsPerUnit) const;

  TextStyle _style;
  std::vector<Glyph> _glyphs;
  Rect _bounds;
  int _lineCount = 0;
  /// Where the pen stands after the last glyph.
  Vec2 _end{0};
  /// It shows a number, whose other digits have not been asked for yet.
  mutable bool _countsOn = false;
};

}  // namespace engine
