#pragma once

#include <optional>

#include "framework/audio/stream_group.h"
#include "framework/ui/control_handlers.h"

namespace QEL::Audio {

/// Ties a toggle to one of the player's switches. A toggle that is on means that the thing is off: muted, or still.
class AudioToggle final : public ToggleButton {
 public:
  /// `Sounds` (the master volume) and `Vibro` are stored; the groups' mutes last until the app ends.
  enum class Toggles { MusicDeprecated, Sounds, Vibro, FX, Music, Voice };

  void Describe(engine::Fields& fields) override;
  /// Shows the present state of its switch, without switching anything.
  void SetValues();

 private:
  void Awake() override;
  void OnEnable() override { SetValues(); }
  void OnValueChanged(bool isOn) override;

  bool IsSwitchedOff() const;
  std::optional<StreamGroup> Group() const;

  Toggles _toggleType = Toggles::Sounds;
  bool _active = false;
};

}  // namespace QEL::Audio
