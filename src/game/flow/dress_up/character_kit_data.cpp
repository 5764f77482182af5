/*
 * Describes one character's wardrobe and hands out its pieces by part, named by their place in the
 * list.
 */
#include "game/flow/dress_up/character_kit_data.h"

namespace Game {

using namespace engine;

namespace {

// Indexed by Clothing::Part, as data is, so the order must stay head, body, legs.
constexpr std::array kAttachmentStems = {"cap", "Body", "sneakerR"};

}  // namespace

void CharacterKitData::Describe(Fields& fields) {
  auto& [headData, bodyData, legData] = data;
  fields.Required("character", character);
  fields.Required("objCharacter", objCharacter);
  fields.Required("headData", headData);
  fields.Required("bodyData", bodyData);
  fields.Required("legData", legData);
}

std::vector<ClothingData> CharacterKitData::Pieces(Clothing::Part part) const {
  const auto index = static_cast<size_t>(part);
  std::vector<ClothingData> pieces = data.at(index);
  int number = 0;
  for (ClothingData& piece : pieces) {
    piece.partType = part;
    // Counted up before use, so the second body piece is "Body2".
    piece.attachName = kAttachmentStems[index] + std::to_string(++number);
  }
  return pieces;
}

}  // namespace Game
