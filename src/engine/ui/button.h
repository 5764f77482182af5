#pragma once

#include "engine/scene/action_list.h"
#include "engine/ui/pressable.h"

namespace engine {

/// Does something when it is tapped.
class Button final : public Pressable {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("onClick", _onClick);
    Pressable::Describe(fields);
  }

  ActionList<>& OnClick() { return _onClick; }

 private:
  void OnTapped() override { _onClick.Raise(); }

  ActionList<> _onClick;
};

/// Does something for as long as it is held. Each press is followed by one release, also when the button is switched
/// off under the finger.
class HoldButton final : public Pressable {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("onPress", _onPress);
    fields.Optional("onRelease", _onRelease);
    Pressable::Describe(fields);
  }

  ActionList<>& OnPress() { return _onPress; }
  ActionList<>& OnRelease() { return _onRelease; }

 private:
  void OnPressedChanged(bool pressed) override { (pressed ? _onPress : _onRelease).Raise(); }

  ActionList<> _onPress;
  ActionList<> _onRelease;
};

}  // namespace engine
