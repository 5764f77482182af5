#pragma once

#include "engine/physics/touch.h"
#include "engine/scene/action_list.h"
#include "framework/audio/audio_controller.h"

namespace Game {

/// Answers a touch on its object's collider with a sound and whatever the scene has wired, such as a wobble. It is for
/// things that play no part in the rules, or none just now. `React` does the same without a touch.
class TouchReaction final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Optional("do", _do);
    fields.Optional("sound", _sound);
    fields.Action("React", this, &TouchReaction::React);
  }

  void React() {
    if (_sound) QEL::AudioController::PlaySound(_sound);
    _do.Raise();
  }

 private:
  void OnPress(const engine::Touch& /*touch*/) override { React(); }

  engine::ActionList<> _do;
  engine::Asset<engine::SoundClip> _sound;
};

}  // namespace Game
