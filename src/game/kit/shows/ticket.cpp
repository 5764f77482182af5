/*
 * Moves a ticket through two poses, first the showing and then the flight away. Reach starts the
 * tweens for a pose and runs a follow-up when the move ends. The follow-up of the first pose is
 * FlyAway, and that of the second switches the object off and calls the caller's action. With the
 * default times this takes 1.5 + 0.7 = 2.2 seconds.
 */
#include "game/kit/shows/ticket.h"

#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"

namespace Game {

using namespace engine;

namespace {

constexpr float kArrivalTilt = 45;

}  // namespace

void Ticket::Describe(Fields& fields) {
  fields.Required("image", _image);
  fields.Required("glow", _glow);
  fields.Required("shadow", _shadow);
  fields.Required("soudFly", _soudFly);
  fields.Optional("scaleShow", _scaleShow);
  fields.Optional("scaleHide", _scaleHide);
  fields.Optional("timeShow", _timeShow);
  fields.Optional("timeHide", _timeHide);
}

void Ticket::Show(Vec2 destination, Action onComplete) {
  // A ticket at (0, 0) bound for (4, 2) is shown at (2, 1).
  Show(CalcMidPointOnVector(GetObject().Position(), destination), destination, std::move(onComplete));
}

void Ticket::Show(Vec2 showPosition, Vec2 destination, Action onComplete) {
  _image->SetSortingLayer("UI");
  Reach({.position = showPosition, .rotation = 0, .scale = _scaleShow, .shine = 1}, _timeShow,
        {this, [this, destination, onComplete = std::move(onComplete)] { FlyAway(destination, onComplete); }});
}

void Ticket::FlyAway(Vec2 destination, const Action& onComplete) {
  QEL::AudioController::PlaySound(_soudFly);
  // The action is copied, because the reference points into the closure of the first move, which
  // need not outlive this call.
  const auto arrive = [this, onComplete] {
    // Switching off comes first, so a callback that activates the ticket again is not undone.
    GetObject().SetActive(false);
    onComplete();
  };
  Reach({.position = destination, .rotation = kArrivalTilt, .scale = _scaleHide, .shine = 0}, _timeHide,
        {this, arrive});
}

// The five tweens run side by side for the same time, and the move alone carries the follow-up.
// The shine serves as the opacity of both shadow and glow.
void Ticket::Reach(const Pose& pose, float seconds, Action then) {
  FadeTo(_shadow, pose.shine, seconds);
  FadeTo(_glow, pose.shine, seconds);
  RotateTo(GetObject(), pose.rotation, seconds);
  ScaleTo(GetObject(), pose.scale, seconds).SetEase(Ease::InOutQuint);
  MoveTo(GetObject(), Vec3(pose.position, 0), seconds).OnComplete(std::move(then));
}

}  // namespace Game
