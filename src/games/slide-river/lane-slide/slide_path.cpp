/*
 * Carries the girl along one lane and sets off effects at samples on the way. ActivateMovement
 * takes the samples from GetPath and hands them to a tween. Each sample reached goes through
 * Reached to the lane's PathProcessing effects, and the end goes through Completed, which raises
 * OnPathCompleted. Some effects keep her earlier parent or sorting order between reach and exit,
 * so their exit step relies on the reach step having run.
 */
#include "games/slide-river/lane-slide/slide_path.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "games/slide-river/lane-slide/character.h"

namespace Game::Scripts::Game::WaterSlide {

using namespace engine;
using QEL::AudioController;

void PathProcessing::Describe(Fields& fields) {
  fields.Optional("waypointReachIndex", _waypointReachIndex);
  fields.Optional("wayPointExitIndex", _wayPointExitIndex);
}

void ParentProcessing::Describe(Fields& fields) {
  PathProcessing::Describe(fields);
  fields.Required("parent", _parent);
  fields.Optional("defaultParent", _defaultParent);
}

void ParentProcessing::OnWayPointReach(Character& character) {
  _remembered = character.GetObject().Parent();
  character.GetObject().SetParent(_parent);
}

void ParentProcessing::OnWayPointExit(Character& character) {
  // The default parent serves only when she had no parent at the time she reached the sample.
  character.GetObject().SetParent(_remembered ? _remembered : _defaultParent);
}

void SortingOrderProcessing::Describe(Fields& fields) {
  PathProcessing::Describe(fields);
  fields.Required("neededSortingOrder", _neededSortingOrder);
  fields.Optional("defaultSortingOrder", _defaultSortingOrder);
}

void SortingOrderProcessing::OnWayPointReach(Character& character) {
  // Read before it is overwritten, as the exit step restores it: from order 5 with 20 needed, she
  // goes to 20 and back to 5.
  _remembered = character.SortingOrder();
  character.SetSortingOrder(_neededSortingOrder);
}

void SortingOrderProcessing::OnWayPointExit(Character& character) { character.SetSortingOrder(_remembered); }

void ScaleProcessing::Describe(Fields& fields) {
  PathProcessing::Describe(fields);
  fields.Required("targetScale", _targetScale);
  fields.Optional("scaleDuration", _scaleDuration);
}

void ScaleProcessing::OnWayPointReach(Character& character) {
  // Two yoyo loops go out and back, so the whole takes twice _scaleDuration: at 1, a second to the
  // target and a second to return. The exit step therefore has nothing to undo.
  ScaleTo(character.GetObject(), _targetScale, _scaleDuration).SetLoops(2, LoopType::Yoyo);
}

void WaterSplashPathProcessing::OnWayPointReach(Character& character) {
  AudioController::PlaySound(kSplashSound);
  character.PlayWaterSplash();
}

// Reach and exit make the same call, the second undoing the first, so both indices must be set if
// she is to end up facing as before.
void CharacterFlipProcessing::OnWayPointReach(Character& character) { character.Flip(); }
void CharacterFlipProcessing::OnWayPointExit(Character& character) { character.Flip(); }

void CharacterRotationProcessing::Describe(Fields& fields) {
  PathProcessing::Describe(fields);
  fields.Optional("duration", _duration);
}

void CharacterRotationProcessing::OnWayPointReach(Character& character) {
  Object& girl = character.GetObject();
  // A relative 360 ends at the angle it began from, whatever that was. With _duration at 4 and a
  // linear ease she turns 90 degrees a second.
  RotateTo(girl, 360, _duration, Turn::Full).SetRelative().SetEase(Ease::Linear);
}

void SlidePath::Describe(Fields& fields) {
  fields.Required("spline", _cubicBezierSpline);
  fields.Optional("pathPointsCount", _pathPointsCount);
  fields.Optional("pathProcessing", _pathProcessing);
  fields.Optional("speed", _speed);
  fields.Optional("ease", _ease);
  fields.Optional("topNeighbour", _topNeighbour);
  fields.Optional("bottomNeighbour", _bottomNeighbour);
  fields.Optional("nextNeighbour", _nextNeighbour);
  fields.Optional("isFlyingPath", _isFlyingPath);
}

void SlidePath::Validate() const {
  if (_pathPointsCount < 2) throw std::runtime_error("a lane needs at least two samples");
  if (_speed <= 0) throw std::runtime_error("a lane's speed must be above zero");
}

// Finds the nearest sample and drops those before it. For samples at x = 0, 1, 2, 3 and a place at
// 2.2, the third is nearest and 2, 3 are returned. The strict comparison keeps the earlier of two
// equally near samples. The nearest sample itself stays, so the result is empty only if the spline
// gives no points.
std::vector<Vec2> SlidePath::GetPath(Vec2 fromPosition) const {
  std::vector<Vec2> points = _cubicBezierSpline->GetWorldPoints(_pathPointsCount);
  size_t nearest = 0;
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < points.size(); ++i) {
    const float distance = glm::distance(points[i], fromPosition);
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(std::min(nearest, points.size())));
  return points;
}

void SlidePath::ActivateMovement(Character& character, Vec2 additionalVector) {
  // Ends the tween left from an earlier call, so that two never move her at once.
  DisableMovement();
  const Ref<Character> girl = character;
  const std::vector<Vec2> path = GetPath(character.GetObject().Position() + additionalVector);
  if (path.empty()) {
    Log::Error("The lane '{}' has no points to slide along", GetObject().Path());
    return;
  }
  if (_isFlyingPath) {
    // She takes off even if something stops her on the way, but not on a lane that she has left, nor after landing.
    DelayedCall(kTakeOffSeconds, {this, [this, girl, ride = _rides] {
                                    // The ride number tells whether she has landed since. Joined
                                    // when _rides was 2, a lane that ends within kTakeOffSeconds
                                    // makes it 3, and the late jump is dropped.
                                    if (girl && ride == _rides && girl->CurrentSlidePath() == this) {
                                      girl->SetCharacterAnimation(kJumpAnimation, false);
                                    }
                                  }});
  }
  // Joined at the very end, there is no way left to go.
  if (path.size() == 1) {
    character.GetObject().SetPosition(path.front());
    // The lane ends within this call, so listeners of OnPathCompleted run before ActivateMovement
    // returns, and no sample effects are set off.
    Completed(girl);
    return;
  }
  _movementTween = MoveAlong(character.GetObject(), path, _speed)
                       .SetSpeedBased()
                       .SetEase(_ease.IsEmpty() ? Curve::Linear() : _ease)
                       .SetOwner(this)
                       .OnWaypoint({this, [this, girl](int index) { Reached(girl, index); }})
                       .OnComplete({this, [this, girl] { Completed(girl); }});
}

void SlidePath::DisableMovement() {
  if (_movementTween) _movementTween.Kill();
}

void SlidePath::Reached(Ref<Character> character, int index) {
  if (!character) return;
  for (const auto& processing : _pathProcessing) {
    if (!processing) continue;
    // The index counts along the shortened path: if she joined at sample 40, index 10 is the
    // lane's sample 50. When both indices of an effect are equal, only its reach step runs.
    if (processing->WaypointReachIndex() == index) {
      processing->OnWayPointReach(*character);
    } else if (processing->WayPointExitIndex() == index) {
      processing->OnWayPointExit(*character);
    }
  }
}

void SlidePath::Completed(Ref<Character> character) {
  // Counted before the raise, so that a take-off still waiting from this ride is already void if a
  // listener sends her down the lane again.
  ++_rides;
  if (_isFlyingPath && character) character->SetCharacterAnimation(kSwimAnimation, true);
  _onPathCompleted.Raise();
}

}  // namespace Game::Scripts::Game::WaterSlide
