/*
 * What is touched on the slide is handled through trigger events. Collected things are counted,
 * and the running total goes by way of the mediator to the score text; an obstacle found on the
 * touched object acts on the girl, stopping her movement and, in the ring's case, starting it
 * again after a push. Apart from these, the camera's size follows its nearness to chosen targets,
 * and an animator is started at a random point.
 */
#include "games/slide-river/lane-slide/obstacles.h"

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "games/slide-river/lane-slide/character.h"
#include "games/slide-river/lane-slide/slide_path.h"

namespace Game::Scripts::Game::WaterSlide {

using namespace engine;
using QEL::AudioController;

void Star::Describe(Fields& fields) {
  fields.Required("starView", _starView);
  fields.Required("particleSystem", _particleSystem);
  fields.Required("collider", _collider2D);
  fields.Optional("starCollectedSound", _starCollectedSound);
}

void Star::Collect() {
  _starView->SetActive(false);
  _particleSystem->Play();
  // With the collider off, the star cannot be touched and counted a second time.
  _collider2D->SetEnabled(false);
  AudioController::PlaySound(_starCollectedSound);
}

void Collector::OnTriggerEnter(Collider& other) {
  const auto collectable = other.GetObject().Get<ICollectable>();
  if (!collectable) return;
  collectable->Collect();
  ++_collectedCount;
  // The event carries the new total, not the step, so the score text can simply be overwritten:
  // the second star raises 2.
  _onCollected.Raise(_collectedCount);
}

void ScoreUI::UpdateScore(int score) { _text->SetText(std::to_string(score)); }

void CollectorToScoreMediator::Describe(Fields& fields) {
  fields.Required("collector", _collector);
  fields.Required("scoreUI", _scoreUI);
}

void CollectorToScoreMediator::Awake() { _collector->OnCollected().Add({this, &CollectorToScoreMediator::Collected}); }

void CollectorToScoreMediator::OnDestroy() {
  if (_collector) _collector->OnCollected().Remove({this, &CollectorToScoreMediator::Collected});
}

void CollectorToScoreMediator::Collected(int count) { _scoreUI->UpdateScore(count); }

void ObstacleInteraction::OnTriggerEnter(Collider& other) {
  const auto obstacle = other.GetObject().Get<Obstacle>();
  if (obstacle && _character) obstacle->Interact(*_character);
}

void ObstacleInteraction::OnTriggerExit(Collider& other) {
  const auto obstacle = other.GetObject().Get<Obstacle>();
  if (obstacle && _character) obstacle->OnCharacterExit(*_character);
}

void SwimRing::Describe(Fields& fields) {
  fields.Required("animator", _animator);
  fields.Optional("interactionTrigger", _interactionTrigger);
}

void SwimRing::Interact(Character& character) {
  AudioController::PlaySound(kSpringSound);
  _animator->SetTrigger(_interactionTrigger);
  // Movement and inputs are both off during the push: the lane would pull against the tween, and a
  // lane change would set her sliding again through `StartOn`.
  character.DisableMovement();
  character.SetIgnoreInputs(true);
  const Ref<Character> girl = character;
  Object& body = character.GetObject();
  MoveXTo(body, body.Position().x - kPushBack, kPushSeconds)
      .SetEase(Ease::OutQuad)
      .SetOwner(this)
      .OnComplete({this, [this, girl] { Pushed(girl); }});
}

void SwimRing::Pushed(Ref<Character> character) {
  // She may be gone by the time the push ends, hence a reference that can be tested.
  if (!character) return;
  character->SetIgnoreInputs(false);
  character->ReloadMovement();
}

void WaterGun::Describe(Fields& fields) {
  fields.Required("waterParticle", _waterParticle);
  fields.Required("slidePath", _slidePath);
}

void WaterGun::Interact(Character& character) {
  if (character.CurrentSlidePath() != _slidePath) return;
  if (!_playingSound) {
    _playingSound = AudioController::PlaySound(kSpraySound, QEL::StreamGroup::FX, 1, true);
  } else {
    _playingSound.Pause(false);
  }
  _waterParticle->Play();
  _isSpraying = true;
  // Her inputs stay on, unlike at the ring, so a change to another lane can set her moving again.
  character.DisableMovement();
}

void WaterGun::OnCharacterExit(Character& /*character*/) {
  _waterParticle->Stop();
  _isSpraying = false;
  // Before its first spray, or once something else has stopped it, the gun has no sound to pause.
  if (_playingSound) _playingSound.Pause(true);
}

void WaterGun::OnDestroy() {
  if (_playingSound) _playingSound.Stop();
}

void OrthoTarget::Describe(Fields& fields) {
  fields.Optional("targetOrtho", _targetOrtho);
  fields.Optional("minDistance", _minDistance);
  fields.Optional("maxDistance", _maxDistance);
}

bool OrthoTarget::IsCanProcess(Vec2 cameraPosition) const {
  return glm::distance(cameraPosition, GetObject().Position()) <= _maxDistance;
}

// At distance 3, with a minimum of 2 and a maximum of 10, the share is (3 + 2) / 10 = 0.5, so a
// target of 3 and a default of 5 give 4. From distance 8 on, the share is held at 1 and gives the
// default. A maximum of zero gives the default too, without dividing by it.
float OrthoTarget::GetCalculatedOrtho(float defaultOrtho, Vec2 cameraPosition) const {
  const float distance = glm::distance(cameraPosition, GetObject().Position());
  const float share = _maxDistance > 0 ? Clamp01((distance + _minDistance) / _maxDistance) : 1.f;
  return _targetOrtho + (defaultOrtho - _targetOrtho) * share;
}

void CameraOrthoScale::Describe(Fields& fields) {
  fields.Required("camera", _camera);
  fields.Optional("orthoTargets", _orthoTargets);
}

// Later sizes are worked out from this first one, so the changes do not build up from frame to
// frame.
void CameraOrthoScale::Start() { _defaultOrtho = _camera->Size(); }

void CameraOrthoScale::LateUpdate() {
  const Vec2 position = _camera->GetObject().Position();
  for (const auto& target : _orthoTargets) {
    // The first target in the list that is active and in range decides; with none, the size stays
    // as it was last set.
    if (!target || !target->IsActiveAndEnabled() || !target->IsCanProcess(position)) continue;
    _camera->SetSize(target->GetCalculatedOrtho(_defaultOrtho, position));
    return;
  }
}

void AnimatorOffset::Awake() {
  const auto animator = Get<Animator>();
  if (!animator) return;
  const float offset = Random().Range(0.f, 1.f);
  animator->SetFloat(_offsetParameter, offset);
  const std::string state = animator->StateName();
  // The current state is played from a random share of its length, so that copies of the same
  // animation do not move in step.
  if (!state.empty()) animator->Play(state, 0, offset);
}

}  // namespace Game::Scripts::Game::WaterSlide
