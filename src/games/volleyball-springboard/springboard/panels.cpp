/*
 * Fills the jumper's card, moves panels in and out with tweens, and answers taps and falling
 * bodies with motion and sound. The card shows what the player holds when Set is called and does
 * not follow later changes. A panel keeps one tween for its move and one for its spin, and a new
 * Show or Hide ends the move before it.
 */
#include "games/volleyball-springboard/springboard/panels.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"

namespace JumpingFromSpringboard {

using namespace engine;

void JumperInfo::Describe(Fields& fields) {
  fields.Required("infoHolder", _infoHolder);
  fields.Required("infoJumpers", _infoJumpers);
  fields.Required("name", _name);
  fields.Required("record", _record);
}

// The portraits must be listed in the order of the PlayerType values, since the value is the
// index. With no portrait for it, the card keeps its old picture but still takes the new name and
// record.
void JumperInfo::Set(const PlayerController& player) {
  const auto index = static_cast<size_t>(player.playerType);
  if (index < _infoJumpers.size()) {
    _infoHolder->SetPicture(_infoJumpers[index]);
  } else {
    Log::Warning("There is no portrait of {}", player.GetObject().Name());
  }
  _name->SetText(player.GetName());
  _record->SetText(fmt::format("Record: {}", player.GetRecord()));
}

void Panel::Describe(Fields& fields) {
  fields.Required("rectTransform", _rectTransform);
  fields.Required("hidePosition", _hidePosition);
  fields.Optional("showTime", _showTime);
  fields.Optional("hideTime", _hideTime);
  fields.Optional("canRotateWhenHiding", _canRotateWhenHiding);
  fields.Optional("startRotationSpeed", _startRotationSpeed);
  fields.Optional("maxRotationSpeed", _maxRotationSpeed);
  fields.Optional("accelerationTime", _accelerationTime);
}

void Panel::Awake() {
  // The place laid out in the scene is the shown one, so it has to be read before the panel is
  // moved away.
  _showPosition = _rectTransform->AnchoredPosition();
  _rectTransform->SetAnchoredPosition(_hidePosition);
  _rotationSpeed = _startRotationSpeed;
}

void Panel::Show(Action onComplete) {
  _spin.Kill();
  _rectTransform->GetObject().SetLocalTilt({0, 0});
  _move.Kill();
  _move = AnchoredMoveTo(_rectTransform, _showPosition, _showTime)
              .SetEase(Ease::OutBounce)
              .OnComplete({this, [onComplete = std::move(onComplete)] { onComplete(); }});
}

void Panel::Hide(Action onComplete) {
  if (_canRotateWhenHiding) _spin = StartRotation();
  _move.Kill();
  _move = AnchoredMoveTo(_rectTransform, _hidePosition, _hideTime)
              .OnComplete({this, [this, onComplete = std::move(onComplete)] {
                             _spin.Kill();
                             onComplete();
                           }});
}

Tween Panel::StartRotation() {
  Object& panel = _rectTransform->GetObject();
  panel.SetLocalTilt({0, 0});
  // The time of a turn is worked out once, when the tween is made: 3.6 seconds at a speed of 100.
  // Speed gained during this spin counts from the next Hide.
  return TiltTo(panel, {0, 360}, 360 / _rotationSpeed)
      .SetEase(Ease::Linear)
      .SetLoops(kEndless, LoopType::Restart)
      .OnUpdate({this, &Panel::UpdateRotationSpeed});
}

void Panel::UpdateRotationSpeed() {
  // With the default settings, a frame of 0.02 seconds gives t = 0.01 and adds about 0.08 to a
  // speed of 100.
  const float t = Clamp01(Time::Delta() / _accelerationTime);
  _rotationSpeed = _rotationSpeed + (_maxRotationSpeed - _rotationSpeed) * t * t * (3 - 2 * t);
}

void Funn_elements::OnPress(const Touch& /*touch*/) {
  const auto animator = Get<Animator>();
  if (!animator) return;
  if (GetObject().Name() == "Lampa") {
    // Starting from false, taps play "anim" and "anim 0" in turn.
    animator->Play(check ? "anim 0" : "anim", 0, 0.0f);
    check = !check;
  } else {
    animator->Play("anim", 0, 0.0f);
  }
  QEL::AudioController::PlaySound("tap");
}

void WaterEntry::Describe(Fields& fields) {
  fields.Optional("splash", _splash);
  fields.Optional("sound", _sound);
}

void WaterEntry::OnTriggerEnter(Collider& other) {
  // Only what falls in splashes; nothing that stands or is carried about.
  const auto body = other.Body();
  if (!body || body->Velocity().y >= 0) return;
  if (_splash) {
    // Only x follows the body, so the spray keeps its own height.
    _splash->GetObject().SetX(other.GetObject().Position().x);
    _splash->Play();
  }
  if (!_sound.empty()) QEL::AudioController::PlaySound(_sound);
}

}  // namespace JumpingFromSpringboard
