/*
 * Buttons and swipes are turned into the same two events, up and down, and the girl answers them
 * by changing lane. Whatever puts her on a lane, be it the first start, the end of the lane
 * before, a lane change or a restart, goes through `StartOn`, which leaves the old lane before it
 * joins the new one. So she listens for the end of one lane at a time, and `_currentSlidePath`
 * says which.
 */
#include "games/slide-river/lane-slide/character.h"

#include "game/kit/gestures/swipe.h"
#include "games/slide-river/lane-slide/slide_path.h"

namespace Game::Scripts::Game::WaterSlide {

using namespace engine;
using ::Game::Extensions::Swipe;

void UIInputSystem::Describe(Fields& fields) {
  fields.Required("upButton", _upButton);
  fields.Required("downButton", _downButton);
}

void UIInputSystem::Awake() {
  _upButton->OnClick().Add({this, [this] { _onUpInput.Raise(); }});
  _downButton->OnClick().Add({this, [this] { _onDownInput.Raise(); }});
}

void SwipeInputSystem::Awake() {
  Swipe::Events().OnSwipeUp.Add({this, &SwipeInputSystem::SwipedUp});
  Swipe::Events().OnSwipeDown.Add({this, &SwipeInputSystem::SwipedDown});
}

// `Swipe::Events()` is shared and not owned by this component, so its handlers have to be taken
// off before it goes.
void SwipeInputSystem::OnDestroy() {
  Swipe::Events().OnSwipeUp.Remove({this, &SwipeInputSystem::SwipedUp});
  Swipe::Events().OnSwipeDown.Remove({this, &SwipeInputSystem::SwipedDown});
}

void Character::Describe(Fields& fields) {
  fields.Required("sortingGroup", _sortingGroup);
  fields.Required("characterTransform", _characterTransform);
  fields.Required("waterSplash", _waterSplash);
  fields.Required("skeletonAnimation", _skeletonAnimation);
}

void Character::Validate() const {
  _skeletonAnimation->RequireClips({SlidePath::kJumpAnimation, SlidePath::kSwimAnimation});
}

void Character::Initialize(const std::vector<Ref<IInputSystem>>& inputSystems) {
  for (const auto& input : inputSystems) {
    if (!input) continue;
    // The inputs kept here are the ones that `OnDestroy` unsubscribes from.
    _inputSystems.push_back(input);
    input->OnUpInput().Add({this, &Character::UpInput});
    input->OnDownInput().Add({this, &Character::DownInput});
  }
}

void Character::OnDestroy() {
  for (const auto& input : _inputSystems) {
    if (!input) continue;
    input->OnUpInput().Remove({this, &Character::UpInput});
    input->OnDownInput().Remove({this, &Character::DownInput});
  }
  LeaveCurrent();
}

void Character::BeginSliding(Ref<SlidePath> slidePath) { StartOn(slidePath, {0, 0}); }

// An empty lane leaves her on none, after which up and down do nothing. The listener is added
// before the movement starts, so that an end raised straight away would still reach her.
void Character::StartOn(Ref<SlidePath> slidePath, Vec2 additionalVector) {
  LeaveCurrent();
  _currentSlidePath = slidePath;
  if (!slidePath) return;
  slidePath->OnPathCompleted().Add({this, &Character::PathCompleted});
  slidePath->ActivateMovement(*this, additionalVector);
}

void Character::LeaveCurrent() {
  if (!_currentSlidePath) return;
  _currentSlidePath->DisableMovement();
  _currentSlidePath->OnPathCompleted().Remove({this, &Character::PathCompleted});
}

void Character::PathCompleted() {
  // Kept in a local, because `StartOn` replaces `_currentSlidePath`. At the end of the last lane
  // nothing replaces it, so that lane stays the current one.
  const Ref<SlidePath> ended = _currentSlidePath;
  if (ended) ended->OnPathCompleted().Remove({this, &Character::PathCompleted});
  if (ended && ended->NextNeighbour()) {
    StartOn(ended->NextNeighbour(), {0, 0});
  } else {
    _onSlideCompleted.Raise();
  }
}

void Character::UpInput() {
  if (_ignoreInputs || !_currentSlidePath) return;
  ChangeLane(_currentSlidePath->TopNeighbour());
}

void Character::DownInput() {
  if (_ignoreInputs || !_currentSlidePath) return;
  ChangeLane(_currentSlidePath->BottomNeighbour());
}

void Character::ChangeLane(Ref<SlidePath> lane) {
  // With no lane on that side she slides on; handing an empty lane to `StartOn` would take her off
  // her own.
  if (!lane) return;
  StartOn(lane, kChangeLaneAhead);
}

void Character::Flip() {
  const Vec2 scale = _characterTransform->LocalScale();
  _characterTransform->SetLocalScale({-scale.x, scale.y});
}

void Character::DisableMovement() {
  // The lane stays current and its end is still listened for, so `ReloadMovement` can pick it up
  // again.
  if (_currentSlidePath) _currentSlidePath->DisableMovement();
}

void Character::ReloadMovement() {
  // The same lane again: never twice subscribed, or its end would move her on two lanes at once.
  StartOn(_currentSlidePath, {0, 0});
}

void Character::PlayWaterSplash() { _waterSplash->Play(); }

void Character::SetCharacterAnimation(std::string_view animationName, bool loop) {
  _skeletonAnimation->SetAnimation(0, animationName, loop);
}

}  // namespace Game::Scripts::Game::WaterSlide
