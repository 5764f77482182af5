#pragma once

#include <map>
#include <vector>

#include "engine/physics/touch.h"

namespace engine {

class Camera;

/// Takes the fingers that the interface has left, and tells the `TouchListener`s and `Gestures` of them.
class TouchDispatcher {
 public:
  void Press(const Finger& finger);
  void Release(const Finger& finger);
  /// Once a frame: drags, and what has come under or gone from under a finger.
  void Update();

  Event<const Touch&> onTouchStart;
  Event<const Touch&> onTouchEnd;
  Event<SwipeDirection> onSwipeEnd;

  /// What is seen at a screen point, and through which camera.
  struct Hit {
    Ref<Object> object;
    Ref<Camera> camera;
  };
  static Hit Pick(Vec2 point);

 private:
  struct Grip {
    Hit hit;
    Finger finger;
    /// False once a later finger has taken the object.
    bool holds = true;
  };

  static Touch TouchOf(const Finger& finger, const Hit& hit);
  void UpdateHovered();

  std::map<FingerId, Grip> _grips;
  std::vector<Touch> _hovered;
};

}  // namespace engine
