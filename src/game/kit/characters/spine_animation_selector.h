#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace Game::ZoverOzura2::Scripts::CharactersModule {

enum class AnimationType {
  None = -1,
  Idle,
  Walk,
  Run,
  Jump,
  Swim,
  Talk,
  Happy,
  Sad,
  Collision,
  Acceleration,
  Deceleration,
  Fontain,
  Win,
  Lose,
};

/// A character's clips by kind, so that code can ask for "another happy one": `sets: {Idle: [idle, idle-look]}`.
/// Asking for a clip of a kind that has none logs an error and answers an empty name, which is not to be played.
class SpineAnimationSelector final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("sets", _animationSets); }

  /// The clips of that kind, in the order written; none when there is no such set.
  const std::vector<std::string>& GetAnimations(AnimationType type) const;
  std::vector<std::string> GetAnimationsCopy(AnimationType type) const { return GetAnimations(type); }
  int Count(AnimationType type) const { return static_cast<int>(GetAnimations(type).size()); }
  std::string GetAnimation(AnimationType type, int index) const;
  /// The clip's place in the set, or -1.
  int IndexOf(AnimationType type, std::string_view animation) const;

  /// Any clip of that kind but the excluded one, unless there is no other.
  std::string GetRandomAnimation(AnimationType type, std::string_view excludedAnimation = {}) const;
  std::string GetRandomAnimation(AnimationType type, int excludedAnimationIndex) const;

 private:
  void Validate() const override;

  std::map<AnimationType, std::vector<std::string>> _animationSets;
};

}  // namespace Game::ZoverOzura2::Scripts::CharactersModule
