/*
 * Dresses a character in a random skin, starts a random idle clip in a loop and then raises an
 * event, with the choices made by two selectors.
 */
#include "game/kit/characters/skeleton_animation_initializer.h"

namespace Game::ZoverOzura2::Scripts::CharactersModule {

using namespace engine;

void SkeletonAnimationInitializer::Describe(Fields& fields) {
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Required("animationSelector", _animationSelector);
  fields.Required("skins", _skins);
  fields.Action("Initialize", this, &SkeletonAnimationInitializer::Initialize);
}

void SkeletonAnimationInitializer::Initialize() {
  // An empty list gives an empty name, and the skeleton then keeps the skin it has.
  if (const std::string skin = _skins->GetRandomSkin(); !skin.empty()) _skeletonAnimation->SetSkin(skin);
  if (const std::string idle = _animationSelector->GetRandomAnimation(AnimationType::Idle); !idle.empty()) {
    _skeletonAnimation->SetAnimation(0, idle, true);
  }
  _skeletonAnimation->SetSlotsToSetupPose();
  _onInitializationCompleted.Raise();
}

}  // namespace Game::ZoverOzura2::Scripts::CharactersModule
