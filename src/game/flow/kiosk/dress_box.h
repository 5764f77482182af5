#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace StartVideo {

/// The dress chest: it unlocks a piece of clothing, opens to show it, and goes away again.
class DressBox final : public engine::Component {
 public:
  static constexpr std::string_view FOLDER_NAME = "CLOTH";
  static constexpr std::string_view NOMBO_CLOTH_PATH = "Nombo";
  static constexpr std::string_view FATHER_CLOTH_PATH = "Father";
  static constexpr std::string_view MOTHER_CLOTH_PATH = "Mother";
  static constexpr std::string_view ORVIK_CLOTH_PATH = "Orvik";
  // What in an item's name tells whose it is.
  static constexpr std::string_view NOMBO_CLOTH_INDICATOR = "nombo";
  static constexpr std::string_view FATHER_CLOTH_INDICATOR = "dad";
  static constexpr std::string_view MOTHER_CLOTH_INDICATOR = "mother";
  static constexpr std::string_view ORVIK_CLOTH_INDICATOR = "Orvik";

  /// The name of an item's picture.
  static std::string DressImageName(std::string_view item);
  /// Empty when there is no such picture.
  static engine::Asset<engine::Picture> LoadDressImage(std::string_view item);

  void Describe(engine::Fields& fields) override;
  void OpenChest();

 private:
  void Validate() const override;

  // The events of the chest's own clips, in the order they come.
  void AnimationOpenChest();
  void AnimationOpenChestIdle();
  void AnimationCloseChest();
  void HideChest() { GetObject().SetActive(false); }

  void ResetItem();

  engine::Ref<engine::SpriteRenderer> _dropItem;
  engine::Ref<engine::Object> dropItemBack;  ///< carries the item's picture
  engine::Ref<engine::Animator> _anim;
};

}  // namespace StartVideo
