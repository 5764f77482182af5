/*
 * Builds a keypad whose buttons type digits into a secret field, compare them with the access
 * code, or leave. `Open` creates the gate under a shared pointer and then builds it; the button
 * callbacks hold that pointer, so the gate outlives the caller's copy. A right code ends in the
 * success callback, and cancelling ends in the return scene or just removes the canvas.
 */
#include "framework/devmenu/access_gate_window.h"

#include "engine/scene/stage.h"

namespace QEL::Utility {

using namespace engine;

namespace {

constexpr float kRowHeight = 90;
constexpr char kDigits[] = "1234567890";
constexpr int kDigitsInARow = 5;

}  // namespace

AccessGateWindow::AccessGateWindow(std::string accessCode, Callback<std::string> success, std::string returnScene,
                                   bool destroyOnSuccess)
    : CanvasConstructor("AccessGate", &CreateSimpleCanvas()->GetObject()),
      _accessCode(std::move(accessCode)),
      _success(std::move(success)),
      _returnScene(std::move(returnScene)),
      _destroyOnSuccess(destroyOnSuccess),
      _canvas(BaseObject()->Parent()) {}

std::shared_ptr<AccessGateWindow> AccessGateWindow::Open(std::string accessCode, Callback<std::string> success,
                                                         std::string returnScene, bool destroyOnSuccess) {
  auto gate = std::make_shared<AccessGateWindow>(std::move(accessCode), std::move(success), std::move(returnScene),
                                                 destroyOnSuccess);
  // Kept out of the constructor because `Build` calls `shared_from_this`, which needs an owning
  // shared pointer to exist already.
  gate->Build();
  return gate;
}

void AccessGateWindow::Build() {
  AddText("Access code", BaseObject(), kRowHeight, 60);
  const Ref<Object> row = AddHorizontal(BaseObject(), kRowHeight, 60 + kRowHeight);
  row->SetName("Code");
  _field = AddInputField(row);
  _field->SetDigitsOnly(true);
  _field->SetSecret(true);
  const auto self = shared_from_this();
  const Ref<Object> keys = BaseObject();
  for (int row = 0; row < 2; ++row) {
    // The two digit rows lie at 260 and 350, below the heading and the field; the actions follow
    // at 460.
    const Ref<Object> line = AddHorizontal(keys, kRowHeight, 80 + kRowHeight * (2 + row));
    for (int i = 0; i < kDigitsInARow; ++i) {
      // The second row's third key has index 1 * 5 + 2 = 7, the digit 8.
      const char digit = kDigits[row * kDigitsInARow + i];
      AddButton(line, std::string(1, digit), {kForever, [self, digit] { self->Type(digit); }})
          ->GetObject()
          .SetName(std::string("Digit") + digit);
    }
  }
  const Ref<Object> actions = AddHorizontal(keys, kRowHeight, 100 + kRowHeight * 4);
  AddButton(actions, "Enter", {kForever, [self] { self->Enter(); }})->GetObject().SetName("Enter");
  AddButton(actions, "Cancel", {kForever, [self] { self->Cancel(); }})->GetObject().SetName("Cancel");
}

void AccessGateWindow::Type(char digit) {
  if (_field) _field->SetText(_field->GetText() + digit);
}

void AccessGateWindow::Enter() {
  if (!_field) return;
  // A wrong code does nothing: the digits stay, to be mended.
  if (_accessCode.empty() || _field->GetText() != _accessCode) return;
  // When the canvas is kept, the code has to be typed anew for the next entry.
  _field->SetText("");
  if (_destroyOnSuccess && _canvas) engine::Destroy(_canvas);
  _success(_returnScene);
}

void AccessGateWindow::Cancel() {
  // Without a scene to return to, the present one stays and just the gate's canvas goes.
  if (_returnScene.empty()) {
    if (_canvas) engine::Destroy(_canvas);
    return;
  }
  Stage::Load(_returnScene);
}

}  // namespace QEL::Utility
