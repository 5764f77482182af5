#pragma once

#include "engine/core/roster.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class RectTransform;

/// A component that knows how large its element would like to be.
class SizeSource {
 public:
  virtual ~SizeSource() = default;
  virtual Vec2 PreferredSize() const = 0;
};

/// A component that sizes or places rectangles: its own or its children's. It works only after something changed.
class Arranger : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Asks for a new arrangement.
  void Invalidate() const;

 private:
  friend class LayoutSystem;

  virtual void Arrange() = 0;

  std::vector<OwnerId> _arrangedChildren;
};

/// Keeps the rectangles in place. Internal to the engine.
class LayoutSystem {
 public:
  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  void Add(RectTransform& rect);
  void Remove(RectTransform& rect);

  /// Notes that the element's size, or the size that it would like, has changed.
  void Invalidate(const Object& element);
  /// Runs the arrangers, if anything of theirs has changed.
  void Settle() {
    if (_stale && !_settling) Rearrange();
  }
  /// Takes up what has no hook, such as moved cameras and objects, and new parents.
  void Update();

 private:
  friend class Arranger;

  void Rearrange();
  void NoticeChildren(Arranger& arranger);

  Roster<Canvas> _canvases;
  Roster<RectTransform> _rects;
  Roster<Arranger> _arrangers;
  bool _stale = false;
  bool _settling = false;
};

}  // namespace engine
