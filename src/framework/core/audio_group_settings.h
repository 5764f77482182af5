#pragma once

#include <string>

#include "engine/content/fields.h"

namespace QEL::Audio {

/// How the sounds of one group behave.
struct AudioGroupSettings {
  static constexpr int FX = 0;
  static constexpr int VOICE = 1;
  static constexpr int MUSIC = 2;

  /// It plays on across scenes.
  bool isMusicLike = false;
  /// It plays one sound at a time.
  bool isSoloGroup = false;
  float volume_multiplier = 1;

  void Describe(engine::Fields& fields);

  /// "FX", "VOICE", "MUSIC", and for any other group "Id " and its index.
  static std::string GetDefaultNameGroup(int index);
};

}  // namespace QEL::Audio
