#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/button.h"

namespace Game {

struct ClothingData;

/// One button of the wardrobe, showing whichever piece it was last given.
class Clothing final : public engine::Component {
 public:
  enum class Part { head, body, legs, Count };

  /// Raised with any piece that the child picks.
  static engine::Event<const Clothing&>& ClickEvent();

  void Describe(engine::Fields& fields) override;

  Part GetPart() const { return _part; }
  const std::string& AttachName() const { return _attachName; }

  /// Shows another piece.
  void UpdateInfo(const ClothingData& piece);
  /// Every piece may be worn, won from the chest or not, so this unlocks it.
  void CheckStatus() { Unlock(); }
  void Unlock();
  /// Switches its button on or off.
  void Activate(bool isActive) { _button->SetEnabled(isActive); }
  /// Picks it, if it may be picked.
  void PressIvent();

 private:
  void Awake() override;
  void Start() override;

  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Object> _coin;
  engine::Ref<engine::Object> _lockIcon;

  Part _part = Part::head;
  std::string _attachName;
  bool _isPremium = false;
  bool _isLock = false;
  bool _isClickable = false;
};

/// One piece of clothing.
struct ClothingData {
  void Describe(engine::Fields& fields);

  /// Its name among the chest's gifts.
  std::string_view ID() const { return icon->ShortName(); }

  engine::Asset<engine::Picture> icon;
  bool isGold = false;
  bool isLock = false;

  // Both follow from its place in a kit.
  Clothing::Part partType = Clothing::Part::head;
  std::string attachName;
};

}  // namespace Game
