/*
 * Edits one line of text and keeps the label, placeholder and caret in step with it. While the
 * field has focus, each update first looks for a reason to lose it, then takes the keys, then
 * places the caret. Typed text goes through `SetText` like any other, so it meets the same filter
 * and listeners.
 */
#include "engine/ui/input_field.h"

#include "engine/input/input.h"
#include "engine/ui/hit_test.h"

namespace engine {
namespace {

constexpr float kCaretWidth = 3;
constexpr float kBlinkSeconds = 1;

// In UTF-8, every byte of a character after its first has the form 10xxxxxx: of the bytes C3 A9,
// only C3 begins a character.
bool BeginsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; }

void DropLastCharacter(std::string& text) {
  while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

std::string Dots(std::string_view text) {
  std::string dots;
  for (const char byte : text) {
    if (BeginsCharacter(byte)) dots += "•";
  }
  return dots;
}

}  // namespace

void InputField::Describe(Fields& fields) {
  fields.Required("label", _label);
  fields.Optional("text", _text);
  fields.Optional("placeholder", _placeholder);
  fields.Optional("digitsOnly", _digitsOnly);
  fields.Optional("secret", _secret);
  fields.Optional("onValueChanged", _onValueChanged);
  fields.Optional("onSubmit", _onSubmit);
  Control::Describe(fields);
}

void InputField::SetText(const std::string& text) {
  std::string kept = text;
  // The byte is unsigned so that the bytes of non-ASCII characters, all above 127, are not taken
  // for control characters below the space.
  std::erase_if(kept, [this](unsigned char byte) { return _digitsOnly ? byte < '0' || byte > '9' : byte < ' '; });
  if (std::exchange(_text, kept) == kept) return;
  ShowText();
  // Listeners get the local copy, which stays the same even if one of them sets the text again.
  _onValueChanged.Raise(kept);
}

void InputField::SetSecret(bool secret) {
  _secret = secret;
  ShowText();
}

void InputField::SetFocus(bool focus) {
  _focus = focus;
  if (!focus && _caret) Destroy(std::exchange(_caret, nullptr)->GetObject());
}

void InputField::Update() {
  if (!_focus) return;
  if (WasPressedElsewhere() || !IsInteractable()) {
    SetFocus(false);
    return;
  }
  TakeKeys();
  // Focus is checked again because Enter ends it within `TakeKeys`, and showing the caret then
  // would create it anew.
  if (_focus && _label) ShowCaret();
}

bool InputField::WasPressedElsewhere() const {
  if (!Pointer::WentDown()) return false;
  const Ref<Object> element = ElementAt(Pointer::Position());
  return !element || !element->IsWithin(GetObject());
}

void InputField::TakeKeys() {
  std::string text = _text;
  for (int i = 0; i < Input::Strokes(Key::Backspace); ++i) DropLastCharacter(text);
  // Backspaces come before the new characters and both make one change: "ab" with one backspace
  // and a typed "c" goes straight to "ac".
  SetText(text + Input::TypedText());
  if (!Input::WentDown(Key::Enter)) return;
  // Focus ends before the listeners run, so one that gives it back is not overruled.
  SetFocus(false);
  _onSubmit.Raise(_text);
}

void InputField::ShowText() {
  if (_placeholder) _placeholder->SetActive(_text.empty());
  if (!_label) return;
  TextStyle style = _label->Style();
  style.rich = false;  // what is typed is never markup
  _label->SetStyle(style);
  _label->SetText(_secret ? Dots(_text) : _text);
}

void InputField::ShowCaret() {
  if (!_caret) _caret = RectTransform::Create("Caret", _label->GetObject())->GetObject().Add<Image>();
  // Measured in the label's text, not in `_text`: three secret letters are three bytes, but their
  // dots are nine.
  const Rect line = _label->Layout().Caret(_label->GetText().size());
  const bool lit = Repeat(Time::Now(Clock::Real), kBlinkSeconds) < kBlinkSeconds / 2;
  _caret->SetColor((_label->Style().color * _label->GetColor()).WithAlpha(lit ? 1 : 0));
  _caret->GetRect().SetSize({kCaretWidth, line.Size().y});
  _caret->GetObject().SetLocalPosition(line.Centre());
}

}  // namespace engine
