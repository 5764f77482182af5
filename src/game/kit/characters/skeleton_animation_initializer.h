#pragma once

#include "engine/animation/skeleton_animation.h"
#include "game/kit/characters/choice.h"
#include "game/kit/characters/spine_animation_selector.h"

namespace Game::ZoverOzura2::Scripts::CharactersModule {

/// The skins that a character may wear.
class SpineSkinSelector final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("skins", _skins); }

  /// Any skin but that one, unless there is no other.
  std::string GetRandomSkin(std::string_view skin = {}) const { return RandomNameExcept(_skins, skin); }
  std::string GetSkin(int index) const { return NameAt(_skins, index); }
  /// The skin's place in the list, or -1.
  int IndexOf(std::string_view skin) const { return IndexOfName(_skins, skin); }
  const std::vector<std::string>& Skins() const { return _skins; }

 private:
  std::vector<std::string> _skins;
};

/// Gives a character one of its skins and one of its idle motions.
class SkeletonAnimationInitializer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Initialize();
  engine::Ref<SpineAnimationSelector> AnimationSelector() const { return _animationSelector; }
  /// Raised at the end of `Initialize`.
  engine::Event<>& OnInitializationCompleted() { return _onInitializationCompleted; }

 private:
  void Validate() const override { _skeletonAnimation->RequireSkins(_skins->Skins()); }

  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Ref<SpineAnimationSelector> _animationSelector;
  engine::Ref<SpineSkinSelector> _skins;
  engine::Event<> _onInitializationCompleted;
};

}  // namespace Game::ZoverOzura2::Scripts::CharactersModule
