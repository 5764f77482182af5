#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_event.h"

namespace QEL::Audio {

/// Answers each tap on its element with the settings' click and a short buzz.
class ButtonClickSound final : public engine::Component, public engine::PointerClickListener {
 public:
  /// It is heard in a pause too.
  static void Play();

 private:
  void OnPointerClick(const engine::PointerEvent& /*event*/) override { Play(); }
};

}  // namespace QEL::Audio
