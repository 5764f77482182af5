#pragma once

#include <array>
#include <optional>

#include "game/kit/finger_hints/finger_tutorial.h"

namespace QEL_Tutorials {

/// Shows off the gestures in one long hint. A press hides or shows the hand; a second finger or the space bar steps on.
class Test final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  using Markers = std::array<engine::Ref<engine::Object>, 3>;

  void Awake() override;
  void ReadControls();

  Markers _array;   ///< the spots
  Markers _array2;  ///< the path to drag along
  Markers _array3;  ///< the path to drag and drop along
  std::optional<FingerTutorial> _finger;
};

}  // namespace QEL_Tutorials
