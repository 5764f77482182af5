#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/ui/pointer_event.h"

namespace engine {

/// Turns the fingers that land on the interface into pointer events. Internal to the engine.
class PointerRouter {
 public:
  bool Covers(Vec2 point) const;
  /// Answers whether the finger has landed on the interface.
  bool Press(const Finger& finger);
  void Move(const Finger& finger);
  void Release(const Finger& finger);
  /// Follows the mouse while its button is up.
  void Hover(std::optional<Vec2> point);

 private:
  using Objects = std::vector<Ref<Object>>;

  /// One finger's visit, and the objects that its events go to.
  struct Touch {
    PointerEvent event;
    Ref<Object> pressed;
    Ref<Object> clicked;
    Ref<Object> dragged;
    bool dragging = false;
  };

  void BeginDrag(Touch& touch);
  void PassOver(const PointerEvent& event, Ref<Object> element);

  std::map<FingerId, Touch> _touches;
  std::map<FingerId, Objects> _entered;
  std::optional<Vec2> _hover;
};

}  // namespace engine
