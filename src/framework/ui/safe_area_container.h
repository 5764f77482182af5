#pragma once

#include "engine/engine.h"
#include "engine/ui/rect_transform.h"

namespace QEL::Utility {

/// Keeps its rectangle, a child of one that fills the screen, clear of notches and rounded corners.
class SafeAreaContainer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  /// Follows the safe area, if that has changed.
  void Refresh();

  /// Anchors any rectangle to the device's safe area, or to one given in pixels. An ignored axis spans the screen.
  static void Refresh(engine::Ref<engine::RectTransform> rect, bool ignoreX, bool ignoreY);
  static void Refresh(engine::Rect safeArea, engine::Ref<engine::RectTransform> rect, bool ignoreX, bool ignoreY);

  /// In pixels, and in the world of the scene's camera.
  static engine::Rect SafeArea();
  static engine::Rect SafeAreaWorld();

 private:
  void Awake() override;
  void Update() override { Refresh(); }

  bool _ignoreX = false;
  bool _ignoreY = false;
  engine::Ref<engine::RectTransform> _container;
  engine::Rect _lastSafeArea;
};

}  // namespace QEL::Utility
