/*
 * Keeps clip names in a map from kind to list and answers them by index, by name or at random.
 * Lookups go through `GetAnimations`, so a kind without a set behaves like one with an empty list.
 * A random draw turns the excluded name into an index, draws another index and ends in
 * `GetAnimation`.
 */
#include "game/kit/characters/spine_animation_selector.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/log.h"
#include "game/kit/characters/choice.h"

namespace Game::ZoverOzura2::Scripts::CharactersModule {

using namespace engine;

void SpineAnimationSelector::Validate() const {
  const auto skeleton = Get<SkeletonAnimation>();
  if (!skeleton) return;
  for (const auto& [type, clips] : _animationSets) skeleton->RequireClips(clips);
}

const std::vector<std::string>& SpineAnimationSelector::GetAnimations(AnimationType type) const {
  // Static, since the caller gets a reference that must outlive this call.
  static const std::vector<std::string> none;
  const auto set = _animationSets.find(type);
  return set == _animationSets.end() ? none : set->second;
}

std::string SpineAnimationSelector::GetAnimation(AnimationType type, int index) const {
  if (Count(type) > 0) return NameAt(GetAnimations(type), index);
  Log::Error("'{}' has no animation of the kind {}", GetObject().Path(), EnumName(type));
  return {};
}

int SpineAnimationSelector::IndexOf(AnimationType type, std::string_view animation) const {
  return IndexOfName(GetAnimations(type), animation);
}

std::string SpineAnimationSelector::GetRandomAnimation(AnimationType type, std::string_view excludedAnimation) const {
  return GetRandomAnimation(type, IndexOf(type, excludedAnimation));
}

std::string SpineAnimationSelector::GetRandomAnimation(AnimationType type, int excludedAnimationIndex) const {
  // For an empty set the drawn index does not matter: `GetAnimation` checks the count before it
  // uses the index.
  return GetAnimation(type, RandomIndexExcept(Count(type), excludedAnimationIndex));
}

}  // namespace Game::ZoverOzura2::Scripts::CharactersModule
