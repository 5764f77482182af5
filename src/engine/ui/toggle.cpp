/*
 * Flips a switch by tap or by call and keeps a group to one choice. Both ways run through Change,
 * which stores the value, shows it, switches off the group's others and then tells listeners. A
 * group holds no list: it searches the stage for the toggles that name it.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/stage.h"

namespace engine {

void Toggle::Describe(Fields& fields) {
  fields.Optional("onValueChanged", _onValueChanged);
  fields.Optional("isOn", _on);
  fields.Optional("onPicture", _onPicture);
  fields.Optional("offPicture", _offPicture);
  fields.Optional("mark", _mark);
  fields.Optional("group", _group);
  fields.Action("SetOn", this, &Toggle::SetOn);
  Pressable::Describe(fields);
}

void Toggle::SetOn(bool on) { Change(on, true); }

void Toggle::SetOnSilently(bool on) { Change(on, false); }

void Toggle::OnEnable() {
  Pressable::OnEnable();
  ShowValue();
}

void Toggle::OnTapped() {
  // Where the group forbids none, a tap on the toggle that is on does nothing; SetOn(false) still
  // switches it off.
  if (!_on || !_group || _group->AllowsNone()) SetOn(!_on);
}

void Toggle::Change(bool on, bool tell) {
  if (std::exchange(_on, on) == on) return;
  ShowValue();
  if (on && _group) {
    for (const Ref<Toggle>& other : _group->Toggles()) {
      // Switching off skips this loop, so the others do not loop in turn. Their listeners hear
      // before this toggle's.
      if (other != this) other->Change(false, tell);
    }
  }
  if (tell) _onValueChanged.Raise(on);
}

void Toggle::ShowValue() {
  if (_mark) _mark->SetActive(_on);
  const Ref<Image> image = TargetGraphic().As<Image>();
  const Asset<Picture>& picture = _on ? _onPicture : _offPicture;
  if (image && picture) image->SetPicture(picture);
}

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
  std::vector<Ref<Toggle>> toggles = Stage::FindAll<Toggle>(Search::All);
  std::erase_if(toggles, [this](const Ref<Toggle>& toggle) { return toggle->Group() != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::Chosen() const {
  for (const Ref<Toggle>& toggle : Toggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

}  // namespace engine
