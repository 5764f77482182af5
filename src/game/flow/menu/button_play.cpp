/*
 * Drops the button to its resting height, then lets the dialog's visibility decide whether its
 * collider and animator are on. Start caches the collider and subscribes to the dialog, so
 * ConfigButton must not run before it. The first touch sets off the feedback and raises _onClick,
 * through which the menu hears of the tap.
 */
#include "game/flow/menu/button_play.h"

#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/audio/vibration.h"

namespace Game {

using namespace engine;
using namespace QEL;

namespace {

constexpr float kRestingHeight = -1.8f;
constexpr float kDropSeconds = 2;
constexpr int64_t kBuzzMilliseconds = 10;
constexpr const char* kClick = "OnClick";

}  // namespace

void ButtonPlay::Describe(Fields& fields) {
  fields.Required("animator", _animator);
  fields.Required("dialog", _dialog);
  fields.Required("effect", _effect);
  fields.Optional("clickSound", _clickSound);
}

void ButtonPlay::Validate() const {
  if (!Get<CircleCollider>()) throw std::runtime_error("the play button needs a CircleCollider");
  _animator->RequireStates({kClick});
}

void ButtonPlay::Start() {
  _animator->SetEnabled(false);
  _collider = Get<CircleCollider>();
  _dialog->OnVisibleChanged().Add({this, &ButtonPlay::ConfigButton});
}

void ButtonPlay::OnDisable() {
  // The pair removed here has to match the one added in Start.
  if (_dialog) _dialog->OnVisibleChanged().Remove({this, &ButtonPlay::ConfigButton});
}

void ButtonPlay::Show() {
  // Visibility is read when the fall ends, not when it begins, so a dialog that is open at that
  // moment keeps the button off.
  MoveYTo(GetObject(), kRestingHeight, kDropSeconds).SetEase(Ease::OutBounce).OnComplete({this, [this] {
                                                                                            ConfigButton(
                                                                                                _dialog->IsVisible());
                                                                                          }});
}

void ButtonPlay::ConfigButton(bool isPanel) {
  _collider->SetEnabled(!isPanel);
  _animator->SetEnabled(!isPanel);
}

void ButtonPlay::OnClick(const Touch& /*touch*/) {
  // std::exchange hands back the old value: false on the first tap, true on later ones, which stop
  // here because nothing in this class resets the flag.
  if (std::exchange(_isDown, true)) return;
  _animator->SetTrigger(kClick);
  _effect->Play();
  AudioController::PlaySound(_clickSound);
  Vibration::Vibrate(kBuzzMilliseconds);
  _onClick.Raise();
}

}  // namespace Game
