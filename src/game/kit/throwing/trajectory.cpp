/*
 * Makes a row of dots once at the start and afterwards just moves them along the predicted flight.
 * The dots hang under one parent, so showing or hiding that parent serves them all.
 */
#include "game/kit/throwing/trajectory.h"

#include "engine/physics/physics.h"

namespace Game {

using namespace engine;

void Trajectory::Describe(Fields& fields) {
  fields.Required("dotsNumber", _dotsNumber);
  fields.Required("dotsParent", _dotsParent);
  fields.Required("dotPrefab", _dotPrefab);
  fields.Required("dotSpacing", _dotSpacing);
  fields.Optional("dotMinScale", _dotMinScale);
  fields.Optional("dotMaxScale", _dotMaxScale);
}

void Trajectory::Start() {
  Hide();
  float scale = _dotMaxScale;
  for (int i = 0; i < _dotsNumber; ++i) {
    _dotList.emplace_back(Instantiate(_dotPrefab, {.parent = _dotsParent}))->SetLocalScale(scale);
    // With sizes from 1 down to 0.5 and four dots, the scales are 1, 0.75, 0.5 and 0.5.
    if (scale > _dotMinScale) scale -= _dotMaxScale / static_cast<float>(_dotsNumber);
  }
}

void Trajectory::UpdateDots(Vec2 ballPos, Vec2 forceApplied) {
  // Only the strength of the scene's gravity is used; the pull is taken as straight down.
  const Vec2 gravity(0, -glm::length(Physics::Gravity()));
  float time = 0;
  for (const Ref<Object>& dot : _dotList) {
    // Time advances before the dot is placed, so the first dot lies one spacing ahead of the ball.
    // A spacing of 0.1 puts the dots at 0.1, 0.2, 0.3 seconds and so on.
    time += _dotSpacing;
    dot->SetPosition(ballPos + forceApplied * time + gravity * (time * time / 2));
  }
}

}  // namespace Game
