#pragma once

#include "framework/audio/audio_controller.h"

namespace TwinKit {

/// The kit's sound and music switches: the mute state of the effect and the music group, never stored.
struct Switches {
  static bool IsSound() { return !QEL::AudioController::GetGroup(QEL::StreamGroup::FX).IsMuted(); }
  static void SetSound(bool on) { QEL::AudioController::MuteStreams(QEL::StreamGroup::FX, !on); }
  static bool IsMusic() { return !QEL::AudioController::GetGroup(QEL::StreamGroup::MUSIC).IsMuted(); }
  static void SetMusic(bool on) { QEL::AudioController::MuteStreams(QEL::StreamGroup::MUSIC, !on); }
};

}  // namespace TwinKit
