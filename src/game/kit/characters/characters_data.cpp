/*
 * Takes five optional name lists from its fields, checks them against a skeleton when the
 * component finds one, and answers single clips by index with a random fallback.
 */
#include "game/kit/characters/characters_data.h"

#include "engine/animation/skeleton_animation.h"
#include "game/kit/helpers/enumerable_extensions.h"

namespace Game::Animations {

using namespace engine;
using EnumerableExtensions::GetRandomElement;

void CharactersData::Describe(Fields& fields) {
  fields.Optional("skins", _skins);
  fields.Optional("idle", _idle);
  fields.Optional("walk", _walk);
  fields.Optional("happy", _happy);
  fields.Optional("sad", _sad);
}

void CharactersData::Validate() const {
  const Ref<SkeletonAnimation> skeleton = Get<SkeletonAnimation>();
  if (!skeleton) return;
  skeleton->RequireSkins(_skins);
  for (const Names& clips : {_idle, _walk, _happy, _sad}) skeleton->RequireClips(clips);
}

std::string CharactersData::At(const Names& names, int index) {
  // `kAny` (-1) fails the range check and so draws at random, as index 3 does in a list of three.
  return index >= 0 && index < std::ssize(names) ? names[index] : GetRandomElement(names);
}

}  // namespace Game::Animations
