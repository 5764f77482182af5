#pragma once

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/services/service.h"

namespace engine {

/// The seam to where sound goes. The null back end decodes and mixes nothing.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  /// Takes what has changed since the last call.
  virtual void Follow(std::vector<MixOrder> /*orders*/) {}  // NOLINT(performance-unnecessary-value-param): handed over
  /// Hears that so many real seconds have passed. A real device keeps its own time.
  virtual void Advance(float /*seconds*/) {}
};

}  // namespace engine
