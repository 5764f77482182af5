#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/flow/dress_up/character_kit_data.h"

namespace Game {

/// The changing place: who is on the stage, what the wardrobe shows, the first visit's tour, and the way on to the map.
class DressUpManager final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Brings the character of that number, from 1, onto the stage. Follow it with `UpdateIcons`.
  void ChangeCharacter(int index);
  void ShowHats() { ShowCategory(Clothing::Part::head); }
  void ShowSwimsuit() { ShowCategory(Clothing::Part::body); }
  void ShowBoots() { ShowCategory(Clothing::Part::legs); }
  /// Fills the wardrobe again, with the present character's pieces.
  void UpdateIcons();
  /// Stores the defaults for all that was not chosen, and goes to the map.
  void CompleteAndContinue();

 private:
  using Buttons = std::vector<engine::Ref<engine::Button>>;

  void Validate() const override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void UnlockWonItems();
  const CharacterKitData& KitOf(int character) const;
  void SetDress(const Clothing& clothing);
  void ShowCategory(Clothing::Part part);
  engine::Routine ReloadIcons(Clothing::Part part);
  void OnFirstPick(const Clothing& clothing);
  void ShowOkButton();

  engine::Routine Tour();
  /// Points at the button, which alone takes taps, until it is pressed.
  engine::Routine AskFor(engine::Ref<engine::Button> stop);
  void CompleteStep() { _completeStep = true; }
  void EnableIcons(bool enable);
  void EnableControls(bool enable);

  std::vector<CharacterKitData> _charactersData;
  int _currentCharacter = 1;
  Buttons _charactersButtons;
  engine::Ref<engine::ParticleSystem> _smogEffect;

  /// Hats, swimsuits and shoes.
  Buttons _kitButtons;
  std::vector<engine::Ref<Clothing>> _buttons;
  engine::Ref<engine::RectTransform> _iconsHolder;
  engine::Ref<engine::ScrollView> _scroll;
  /// `Count` until a category is chosen.
  Clothing::Part _currentPart = Clothing::Part::Count;
  engine::RoutineHandle _reload;

  engine::Ref<engine::Object> _okButton;
  engine::Ref<engine::Object> _okButtonShow;

  /// A category, a piece, a character and another category.
  Buttons _hintPoints;
  engine::Ref<engine::Object> _finger;
  bool _completeStep = false;
};

}  // namespace Game
