#pragma once

#include "engine/core/roster.h"
#include "engine/render/renderer.h"
#include "engine/ui/gui.h"

namespace engine {

/// The base of a tool for testers that lies over everything and has no objects: it says anew in each frame what it
/// shows, and is answered there and then. Its widgets are offered fingers before any canvas.
class ImmediateOverlay : public Renderer {
 public:
  Rect Bounds() const final { return kEverywhere; }
  void Draw(DrawList& list) final { _gui.Draw(list); }
  bool IsOnScreen() const final { return true; }
  bool SortsByItself() const final { return true; }

  /// What it showed in the latest frame.
  const Gui& GetGui() const { return _gui; }

 protected:
  /// A subclass that has its own `Awake` calls this one first.
  void Awake() override;

 private:
  friend class ImmediateOverlays;

  /// Each frame after the late updates, whether or not the frame is drawn.
  virtual void OnGui(Gui& gui) = 0;

  Gui _gui;
};

/// Runs the overlays and hands them their fingers. Internal to the engine.
class ImmediateOverlays {
 public:
  void Add(ImmediateOverlay& overlay) { _overlays.Add(overlay); }
  void Update();
  bool Covers(Vec2 point) { return static_cast<bool>(At(point)); }
  /// Answers whether an overlay takes the finger.
  bool Press(const Finger& finger);
  void Move(const Finger& finger);
  void Release(const Finger& finger);

 private:
  Ref<ImmediateOverlay> At(Vec2 point);

  Roster<ImmediateOverlay> _overlays;
};

}  // namespace engine
