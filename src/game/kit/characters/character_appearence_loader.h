#pragma once

#include <string>
#include <string_view>

#include "engine/animation/skeleton_animation.h"

namespace Game {

/// Dresses the member of the family on its object in the outfit that the child chose.
class CharacterAppearenceLoader final : public engine::Component {
 public:
  /// Each is also the name of a skin, and the beginning of the keys of its outfit.
  enum class Character { Nombo, NomboPapa, NomboMama, Orvik };

  static constexpr std::string_view HEAD_SLOT = "cap";
  static constexpr std::string_view BODY_SLOT = "Body";
  static constexpr std::string_view LEGS_SLOT = "sneakers";

  /// The stored key of what the character wears in one of those slots.
  static std::string StoredKey(Character character, std::string_view slot);
  /// Puts a piece into one of those slots, and shoes on both feet. An empty name takes it off.
  static void Wear(engine::SkeletonAnimation& skeleton, std::string_view slot, std::string_view attachment);

  void Describe(engine::Fields& fields) override;

  /// Takes the shoes off, for the water.
  void HideBoots();

 private:
  void Validate() const override;
  void Start() override;
  void WearStored(std::string_view slot, std::string_view kind);

  Character _character = Character::Nombo;
  bool _isHideBootsOnStart = false;
};

}  // namespace Game
