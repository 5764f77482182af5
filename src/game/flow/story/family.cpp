/*
 * Binds the family's skeletons and chooses the idle clips that they play on track 0. The children
 * each get one looping clip, while the mother gets a queue that ends in a loop.
 */
#include "game/flow/story/family.h"

#include "framework/core/collections.h"
#include "game/kit/helpers/skeleton_utils.h"

namespace StartVideo {

using namespace engine;

constexpr auto kIdle = Game::ZoverOzura2::Scripts::CharactersModule::AnimationType::Idle;

void Family::Describe(Fields& fields) {
  fields.Required("father", FatherSkeleton);
  fields.Required("mother", MotherSkeleton);
  fields.Required("nombo", NomboSkeleton);
  fields.Required("orvik", OrvikSkeleton);
}

void HomeFamily::Describe(Fields& fields) {
  Family::Describe(fields);
  fields.Optional("motherAnimations", MotherAnimations);
  fields.Required("nomboAnimations", NomboAnimations);
  fields.Required("orvikAnimations", OrvikAnimations);
}

void HomeFamily::SetKidsAnimation() const {
  const std::string hers = NomboAnimations->GetRandomAnimation(kIdle);
  const std::string forTwo = OrvikAnimations->GetAnimation(kIdle, 0);
  Loop(NomboSkeleton, hers);
  // The match is by name, so the game for two must be called the same in both sets. If the girl
  // drew it, the boy joins in; if not, he draws with index 0 left out.
  Loop(OrvikSkeleton, hers == forTwo ? forTwo : OrvikAnimations->GetRandomAnimation(kIdle, 0));
}

void HomeFamily::SetMomAnimation() const {
  // Call this only when MotherAnimations is set and has an idle clip, as at(0) throws on an empty
  // list. The shuffle works on a copy, so the set keeps its order: A, B, C shuffled to C, A, B
  // plays in that order and then loops A.
  const std::vector<std::string> clips = QEL::Utils::Shuffle(MotherAnimations->GetAnimationsCopy(kIdle));
  Loop(MotherSkeleton, clips.at(0));
  for (size_t i = 1; i < clips.size(); ++i) MotherSkeleton->AddAnimation(0, clips[i], false);
  MotherSkeleton->AddAnimation(0, MotherAnimations->GetAnimation(kIdle, 0), true);
}

void Loop(Actor actor, std::string_view clip) { actor->SetAnimation(0, clip, true); }

void LoopAtRandomFrame(Actor actor, std::string_view clip) {
  Mordavian::Utils::SetAnimationAtRandomFrame(*actor, 0, clip, true);
}

}  // namespace StartVideo
