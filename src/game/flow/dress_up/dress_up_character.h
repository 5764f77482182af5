#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/particles/particle_system.h"
#include "game/flow/dress_up/clothing.h"
#include "game/kit/characters/character_appearence_loader.h"

namespace Game {

/// A member of the family on the stage, who puts on what the child picks, stores it, and is delighted.
class DressUpCharacter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Puts the piece on and stores it.
  void ChangeDress(Clothing::Part part, const std::string& attachmentName);
  /// Stores the default piece for each part that was not chosen in this visit.
  void SetDefaultDress();
  /// Whether the skin has that piece.
  bool CanWear(Clothing::Part part, const std::string& attachmentName) const;

 private:
  /// What there is for each of head, body and legs.
  struct BodyPart {
    void Describe(engine::Fields& fields);

    std::string defaultDress;
    std::string reaction;
    /// Gives the sparkle its place and size.
    engine::Ref<engine::Object> effectPoint;
    bool isChanged = false;
  };

  void Validate() const override;
  void OnEnable() override;

  void SaveAttachment(Clothing::Part part, const std::string& attachmentName) const;
  void Sparkle(const engine::Object& point);
  void React(const std::string& reaction);

  CharacterAppearenceLoader::Character _character = CharacterAppearenceLoader::Character::Nombo;
  std::string _idle = "idle";
  std::array<BodyPart, static_cast<size_t>(Clothing::Part::Count)> _parts;
  engine::Ref<engine::ParticleSystem> _dressUpEffect;
  std::vector<std::string> _joySounds = {"ep-vk-24", "ep-vk-29", "ep-vk-30", "ep-vk-32", "ep-ow-18", "ep-ow-16"};
  bool _canReact = true;
};

}  // namespace Game
