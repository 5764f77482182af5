#pragma once

#include <array>

#include "engine/animation/skeleton_animation.h"
#include "game/kit/characters/spine_animation_selector.h"

namespace StartVideo {

using Actor = engine::Ref<engine::SkeletonAnimation>;
using IdleSet = engine::Ref<Game::ZoverOzura2::Scripts::CharactersModule::SpineAnimationSelector>;
/// A place for each of the family: father, mother, girl, boy.
using Markers = std::array<engine::Ref<engine::Object>, 4>;

/// The four who act in one sub-scene of the story.
struct Family {
  Actor FatherSkeleton;
  Actor MotherSkeleton;
  Actor NomboSkeleton;
  Actor OrvikSkeleton;

  void Describe(engine::Fields& fields);
  /// In the order of `Markers`.
  std::array<Actor, 4> All() const { return {FatherSkeleton, MotherSkeleton, NomboSkeleton, OrvikSkeleton}; }
};

/// The family at home, with what they do while they wait.
struct HomeFamily : Family {
  IdleSet MotherAnimations;  ///< without one she keeps the clip that she was given
  IdleSet NomboAnimations;
  IdleSet OrvikAnimations;

  void Describe(engine::Fields& fields);
  /// Gives each child a pastime. The boy's first one is a game for two, which he plays only when the girl does.
  void SetKidsAnimation() const;
  /// Takes the mother through her pastimes in any order, and leaves her at the first.
  void SetMomAnimation() const;
};

/// Loops the clip from its start.
void Loop(Actor actor, std::string_view clip);
/// Loops the clip from anywhere in it.
void LoopAtRandomFrame(Actor actor, std::string_view clip);

}  // namespace StartVideo
