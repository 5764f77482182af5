#pragma once

#include <array>
#include <vector>

#include "game/flow/dress_up/dress_up_character.h"

namespace Game {

/// One character's wardrobe.
struct CharacterKitData {
  void Describe(engine::Fields& fields);

  /// The hats, swimsuits or shoes, each with its part and its attachment's name: "cap1", "cap2" and so on.
  std::vector<ClothingData> Pieces(Clothing::Part part) const;

  /// The number of its button, from 1.
  int character = 0;
  engine::Ref<DressUpCharacter> objCharacter;
  std::array<std::vector<ClothingData>, static_cast<size_t>(Clothing::Part::Count)> data;
};

}  // namespace Game
