#pragma once

#include "engine/scene/action_list.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {

/// One line that the player types into after tapping it, until Enter or a press elsewhere. Its label shows the text.
class InputField final : public Control {
 public:
  explicit InputField(Ref<Text> label = nullptr) : _label(label) {}
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return _text; }
  /// Keeps what the field allows of it, and tells the listeners if that changes it.
  void SetText(const std::string& text);
  Ref<Text> Label() const { return _label; }
  void SetDigitsOnly(bool only) { _digitsOnly = only; }
  /// Shows a dot for each character.
  void SetSecret(bool secret);

  bool HasFocus() const { return _focus; }
  void SetFocus(bool focus);

  ActionList<std::string>& OnValueChanged() { return _onValueChanged; }
  /// Raised by the Enter key.
  ActionList<std::string>& OnSubmit() { return _onSubmit; }

 private:
  void OnEnable() override { ShowText(); }
  void OnDisable() override { SetFocus(false); }
  void Update() override;
  void OnTapped() override { SetFocus(true); }

  bool WasPressedElsewhere() const;
  void TakeKeys();
  void ShowText();
  void ShowCaret();

  Ref<Text> _label;
  std::string _text;
  Ref<Object> _placeholder;
  bool _digitsOnly = false;
  bool _secret = false;
  ActionList<std::string> _onValueChanged;
  ActionList<std::string> _onSubmit;

  bool _focus = false;
  Ref<Image> _caret;
};

}  // namespace engine
