/*
 * Restores a character's saved outfit: Start reads one piece for each slot and hands it to Wear,
 * the one place that also dresses the far foot. HideBoots goes through Wear too, with an empty
 * name.
 */
#include "game/kit/characters/character_appearence_loader.h"

#include "engine/storage/preferences.h"

namespace Game {

using namespace engine;

namespace {

constexpr std::string_view kFarFootSlot = "sneakers2";

}  // namespace

std::string CharacterAppearenceLoader::StoredKey(Character character, std::string_view slot) {
  // The save depends on these names: after renaming an enum value or a slot, the stored outfit
  // would no longer be found.
  return EnumName(character).append(slot);
}

void CharacterAppearenceLoader::Wear(SkeletonAnimation& skeleton, std::string_view slot, std::string_view attachment) {
  skeleton.SetAttachment(slot, attachment);
  if (slot == LEGS_SLOT) skeleton.SetAttachment(kFarFootSlot, attachment);
}

void CharacterAppearenceLoader::Describe(Fields& fields) {
  fields.Required("character", _character);
  fields.Optional("isHideBootsOnStart", _isHideBootsOnStart);
  fields.Action("HideBoots", this, &CharacterAppearenceLoader::HideBoots);
}

void CharacterAppearenceLoader::Validate() const {
  if (!Get<SkeletonAnimation>()) throw std::runtime_error("there is no skeleton on this object to dress");
}

void CharacterAppearenceLoader::Start() {
  WearStored(HEAD_SLOT, "cap");
  WearStored(BODY_SLOT, "Body");
  WearStored(LEGS_SLOT, "sneakerR");
  // Comes last, or the stored shoes would go back on.
  if (_isHideBootsOnStart) HideBoots();
}

void CharacterAppearenceLoader::HideBoots() {
  _isHideBootsOnStart = true;  // a game may ask before this has started
  Wear(*Get<SkeletonAnimation>(), LEGS_SLOT, "");
}

void CharacterAppearenceLoader::WearStored(std::string_view slot, std::string_view kind) {
  // An empty string fails the prefix test below, so the skeleton keeps the attachment it has.
  const std::string piece = Preferences::GetString(StoredKey(_character, slot));
  SkeletonAnimation& skeleton = *Get<SkeletonAnimation>();
  // Nonsense in the save must not leave anybody undressed.
  if (piece.starts_with(kind) && skeleton.HasAttachment(slot, piece)) Wear(skeleton, slot, piece);
}

}  // namespace Game
