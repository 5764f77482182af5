/*
 * Flies a pooled balloon to a point and hides it on arrival or when it is pressed. Hiding
 * deactivates the object, which also kills its flight through OnDisable.
 */
#include "game/kit/shows/balloon.h"

#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"

namespace Game::Scripts {

using namespace engine;

void Balloon::Describe(Fields& fields) {
  fields.Required("renderer", _renderer);
  fields.Optional("canHideOnPosition", _canHideOnPosition);
}

void Balloon::Fly(Vec2 toPosition, float time) {
  // Ends an earlier flight, so that two tweens never move the balloon at once.
  Disable();
  GetObject().SetActive(true);
  _tweenFly = MoveTo(GetObject(), Vec3(toPosition, 0), time).OnComplete({this, &Balloon::Arrive});
}

void Balloon::Arrive() {
  if (_canHideOnPosition) Hide();
  // Raised after hiding, so a listener finds the balloon already back in the pool.
  _onPosition.Raise();
}

void BalloonSkin::Describe(Fields& fields) {
  fields.Required("burst", _burst);
  fields.Required("sound", _sound);
}

void BalloonSkin::OnPress(const Touch& /*touch*/) {
  Instantiate(_burst, {.position = GetObject().Position()})->SetLocalScale(GetObject().Scale());
  QEL::AudioController::PlaySound(_sound);
  GetObject().GetInParent<Balloon>()->Hide();
}

}  // namespace Game::Scripts
