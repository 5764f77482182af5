#include "game/flow/kiosk/dress_box.h"

#include <fmt/format.h>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"

namespace StartVideo {

using namespace engine;

namespace {

constexpr float kPutAwaySeconds = 0.1f;

constexpr char kAppear[] = "ShowNewChest";
constexpr char kOpen[] = "OpenChest";
constexpr char kIsOpen[] = "IsOpen";

std::string_view FolderOf(std::string_view item) {
  constexpr std::pair<std::string_view, std::string_view> kFolders[] = {
      {DressBox::NOMBO_CLOTH_INDICATOR, DressBox::NOMBO_CLOTH_PATH},
      {DressBox::FATHER_CLOTH_INDICATOR, DressBox::FATHER_CLOTH_PATH},
      {DressBox::MOTHER_CLOTH_INDICATOR, DressBox::MOTHER_CLOTH_PATH},
      {DressBox::ORVIK_CLOTH_INDICATOR, DressBox::ORVIK_CLOTH_PATH},
  };
  for (const auto& [indicator, folder] : kFolders) {
    if (item.find(indicator) != std::string_view::npos) return folder;
  }
  return "error";
}

}  // namespace

std::string DressBox::DressImageName(std::string_view item) {
  return fmt::format("cast/{}/{}/{}", FOLDER_NAME, FolderOf(item), item);
}

Asset<Picture> DressBox::LoadDressImage(std::string_view item) {
  return Resources::Find<Picture>(DressImageName(item));
}

void DressBox::Describe(Fields& fields) {
  fields.Required("item", _dropItem);
  fields.Required("itemBack", dropItemBack);
  fields.Required("animator", _anim);
  fields.Action("AnimationOpenChest", this, &DressBox::AnimationOpenChest);
  fields.Action("AnimationOpenChestIdle", this, &DressBox::AnimationOpenChestIdle);
  fields.Action("AnimationCloseChest", this, &DressBox::AnimationCloseChest);
  fields.Action("HideChest", this, &DressBox::HideChest);
}

void DressBox::Validate() const {
  _anim->RequireStates({kAppear});
  _anim->RequireParameters({kOpen, kIsOpen});
}

void DressBox::OpenChest() {
  if (const auto data = Game::DataScript::Instance()) _dropItem->SetPicture(LoadDressImage(data->DropRandomItem()));
  GetObject().SetActive(true);
  _anim->Play(kAppear);
}

void DressBox::AnimationOpenChest() {
  QEL::AudioController::Play("tadam6").Play();
  _anim->SetTrigger(kOpen);
}

void DressBox::AnimationOpenChestIdle() {
  ResetItem();
  _anim->SetBool(kIsOpen, true);
}

void DressBox::AnimationCloseChest() {
  ResetItem();
  ScaleTo(dropItemBack, 0.f, kPutAwaySeconds).OnComplete({this, [this] { dropItemBack->SetActive(false); }});
  _anim->SetBool(kIsOpen, false);
}

void DressBox::ResetItem() {
  dropItemBack->SetLocalScale(1.f);
  dropItemBack->SetLocalRotation(0);
}

}  // namespace StartVideo
