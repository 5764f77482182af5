/*
 * Keeps the widgets of a frame as a list of pieces, which is drawn and also serves to find what a
 * finger hits. `BeginFrame` rewinds the list, the widget calls fill it in order, and `EndFrame`
 * cuts what is left over. A press notes the index of the piece under it, and the button or slider
 * that next adds a piece at that index answers the touch. So a changed order of calls can hand a
 * held touch to another widget.
 */
#include "engine/ui/gui.h"

#include "engine/device/screen.h"
#include "engine/ui/pointer_event.h"

namespace engine {
namespace {

constexpr Color kFace = Color::Hex(0x1d3348, 0.8f);
constexpr Color kHeldFace = Color::Hex(0x2f8fe0, 0.9f);
constexpr float kOutline = 0.08f;
constexpr float kKnobWidth = 14;

}  // namespace

float Gui::TextHeight(const std::string& text, float width) const {
  return TextLayout(text, LabelStyle(), {{0, 0}, {width, 0}}).Size().y;
}

void Gui::Label(const Rect& rect, const std::string& text) {
  Add({.rect = ToScreen(rect), .text = text, .style = LabelStyle()});
}

void Gui::Box(const Rect& rect, Color color) { Add({.rect = ToScreen(rect), .fill = color, .solid = true}); }

bool Gui::Button(const Rect& rect, const std::string& text) {
  // Asked before `Add`, which moves the count on to the next piece.
  const Touch* touch = NextHeld();
  const Color face = touch ? kHeldFace : kFace;
  Add({.rect = ToScreen(rect),
       .fill = text.empty() ? kClear : face,
       .text = text,
       .style = {.size = _fontSize, .bestFit = true},
       .solid = true});
  return touch && touch->lifted && !touch->finger.cancelled && !HasStrayed(touch->finger);
}

bool Gui::Toggle(const Rect& rect, bool on, const std::string& text) { return Button(rect, text) != on; }

float Gui::Slider(const Rect& rect, float value, float min, float max) {
  const Rect track = ToScreen(rect);
  const float left = track.min.x + kKnobWidth / 2;
  const float right = track.max.x - kKnobWidth / 2;
  // The knob's centre stays half its width inside the track. On a track from 0 to 214 it runs from
  // 7 to 207, so a finger at 57 gives a quarter: 2.5 between 0 and 10.
  if (const Touch* touch = NextHeld()) value = Lerp(min, max, InverseLerp(left, right, touch->finger.position.x));
  const Vec2 knob{Lerp(left, right, InverseLerp(min, max, value)), track.Centre().y};
  Add({.rect = track, .fill = kFace, .solid = true});
  Add({.rect = Rect::Around(knob, {kKnobWidth, track.Size().y}), .fill = kWhite});
  return value;
}

Vec2 Gui::BeginScroll(const Rect& view, Vec2 scrolled, Vec2 contentSize) {
  Box(view, kFace);
  _clip = ToScreen(view);
  if (_touch && _clip.Contains(_touch->finger.start)) {
    // Only the move since the last frame counts. The content follows the finger: 30 pixels up the
    // screen add 30 to `scrolled.y`, and 10 to the right take 10 from `scrolled.x`.
    scrolled += (_touch->finger.position - _touch->seenAt) * Vec2(-1, 1);
  }
  scrolled = glm::clamp(scrolled, Vec2(0), glm::max(contentSize - view.Size(), 0.f));
  _origin = view.min - scrolled;
  return scrolled;
}

void Gui::EndScroll() {
  _origin = Vec2(0);
  _clip = {Vec2(0), Screen::Size()};
}

std::optional<Rect> Gui::Find(std::string_view words) const {
  for (const Piece& piece : _pieces) {
    if (piece.text.find(words) != std::string::npos) return piece.rect;
  }
  return std::nullopt;
}

void Gui::BeginFrame() {
  _count = 0;
  EndScroll();
}

void Gui::EndFrame() {
  _pieces.resize(_count);
  if (_touch) _touch->seenAt = _touch->finger.position;
  // Dropped only here, so that the widgets have had a frame in which to see the lift.
  if (_touch && _touch->lifted) _touch.reset();
}

void Gui::Draw(DrawList& list) {
  for (Piece& piece : _pieces) {
    list.PushClip({}, piece.clip);
    if (piece.fill.a > 0) list.Fill({}, piece.rect, {piece.fill});
    if (!piece.layout && !piece.text.empty()) piece.layout.emplace(piece.text, piece.style, piece.rect);
    if (piece.layout) piece.layout->Draw(list, {});
    list.PopClip();
  }
}

void Gui::Press(const Finger& finger) {
  if (const auto piece = PieceAt(finger.position)) _touch = {finger, *piece, finger.position};
}

void Gui::Move(const Finger& finger) {
  if (_touch && _touch->finger.id == finger.id) _touch->finger = finger;
}

void Gui::Release(const Finger& finger) {
  // Takes the finger's final position and state before the lift is marked.
  Move(finger);
  if (_touch && _touch->finger.id == finger.id) _touch->lifted = true;
}

std::optional<size_t> Gui::PieceAt(Vec2 point) const {
  // Backwards, since later pieces are drawn over earlier ones.
  for (size_t i = _pieces.size(); i-- > 0;) {
    if (_pieces[i].solid && _pieces[i].rect.Contains(point) && _pieces[i].clip.Contains(point)) return i;
  }
  return std::nullopt;
}

Rect Gui::ToScreen(const Rect& rect) const {
  // Turns y over: with no scrolling, on a screen 1000 high, a rectangle from y 10 to 40 lies from
  // 960 to 990.
  return Affine::Of({_origin.x, Screen::Size().y - _origin.y}, 0, {1, -1}).Bounds(rect);
}

TextStyle Gui::LabelStyle() const {
  return {.size = _fontSize,
          .bold = true,
          .align = TextAlign::Left,
          .verticalAlign = TextVerticalAlign::Top,
          .outline = kOutline};
}

void Gui::Add(Piece piece) {
  piece.clip = _clip;
  // Grown before the reference below is taken, since growing may move the pieces.
  if (_count == _pieces.size()) _pieces.emplace_back();
  Piece& last = _pieces[_count++];
  // Setting a text is slow, so one that has not changed since the last frame is kept.
  if (last.rect == piece.rect && last.text == piece.text && last.style == piece.style) {
    piece.layout = std::move(last.layout);
  }
  last = std::move(piece);
}

}  // namespace engine
