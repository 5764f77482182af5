#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "game/kit/camera/screen_shape.h"

namespace Game {

struct ResolutionSettings {
  Resolution resolution = Resolution::_16x9;
  float orthographicSize = 5;

  void Describe(engine::Fields& fields);
};

/// Gives the camera on its object the size that a table lists for the screen's shape, once, as it wakes.
/// The entries count by their place, in the order of `Resolution`. A shape that is none of them is taken as 20:9.
class CameraSizeScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Sets the camera's size, unless the table is too short to have one for this screen.
  void Config();
  /// The table's size for this screen, or the camera's own if it has none.
  float GetOrthographicSize() const;

 private:
  void Awake() override;

  std::vector<ResolutionSettings> _resolutionSetting{{Resolution::_16x9, 5},    {Resolution::_16x10, 5},
                                                     {Resolution::_4x3, 5},     {Resolution::_18x9, 4.74f},
                                                     {Resolution::_20x9, 4.7f}, {Resolution::_37x18, 4.7f}};
};

}  // namespace Game
