#pragma once

#include "engine/content/resources.h"

namespace engine {

/// A level that several sources share. An asset: NAME.yaml.
struct MixerGroup {
  float volume = 1;

  void Describe(Fields& fields) { fields.Optional("volume", volume); }
};

}  // namespace engine
