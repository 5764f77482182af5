#pragma once

#include "engine/scene/action_list.h"
#include "engine/ui/pressable.h"

namespace engine {

class ToggleGroup;

/// A switch that a tap turns on and off. It shows its state by a picture for each, or by a mark that is seen while on.
class Toggle final : public Pressable {
 public:
  void Describe(Fields& fields) override;

  bool IsOn() const { return _on; }
  /// Tells the listeners if that changes it.
  void SetOn(bool on);
  void SetOnSilently(bool on);
  ActionList<bool>& OnValueChanged() { return _onValueChanged; }

  Ref<ToggleGroup> Group() const { return _group; }
  void SetGroup(Ref<ToggleGroup> group) { _group = group; }

 private:
  void OnEnable() override;
  void OnTapped() override;

  void Change(bool on, bool tell);
  void ShowValue();

  bool _on = false;
  ActionList<bool> _onValueChanged;
  Asset<Picture> _onPicture;
  Asset<Picture> _offPicture;
  Ref<Object> _mark;
  Ref<ToggleGroup> _group;
};

/// Of the toggles that name it as their group, one at most is on.
class ToggleGroup final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("allowNone", _allowNone); }

  /// Whether a tap may switch off the one that is on.
  bool AllowsNone() const { return _allowNone; }
  std::vector<Ref<Toggle>> Toggles() const;
  /// The one that is on, if any.
  Ref<Toggle> Chosen() const;

 private:
  bool _allowNone = false;
};

}  // namespace engine
