#pragma once

#include <optional>

#include "engine/ui/pointer_event.h"

namespace engine {

/// Follows the finger that drags something, and how fast it goes. The newest finger to begin a drag takes over.
class DragTracker {
 public:
  void Begin(const PointerEvent& event);
  /// The move in the element's space; nothing for a finger that was taken over from.
  Vec2 Move(const PointerEvent& event, const Object& element);
  /// Answers whether that ends the drag.
  bool End(const PointerEvent& event);
  void Cancel() { _finger.reset(); }
  /// Call once a frame while dragging, so that a finger that stops loses its speed.
  void Measure(float seconds);

  bool IsDragging() const { return _finger.has_value(); }
  /// In the element's units a second.
  Vec2 Velocity() const { return _velocity; }

 private:
  std::optional<FingerId> _finger;
  Vec2 _unmeasured{0};
  Vec2 _velocity{0};
};

}  // namespace engine
