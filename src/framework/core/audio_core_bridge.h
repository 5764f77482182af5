#pragma once

#include <functional>

#include "engine/app.h"

/// Lets the developer menu reach the audio module, on which the core does not depend.
namespace QEL::AudioCoreBridge {

/// The registry entry by which the audio module takes the call.
struct TimeScaleHandler {
  std::function<void(bool handle)> set;
};

/// Whether every audio group follows the time scale. Without an audio module it does nothing.
inline void ChangeHandleTimeScaleForAudio(bool handle) {
  for (const TimeScaleHandler& handler : engine::App::GetRegistry().All<TimeScaleHandler>()) handler.set(handle);
}

}  // namespace QEL::AudioCoreBridge
