#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Fades or switches off all the interface on its object and below it. Nested groups multiply.
class CanvasGroup final : public Component {
 public:
  void Describe(Fields& fields) override {
    fields.Optional("alpha", _alpha);
    fields.Optional("interactable", _interactable);
    fields.Optional("blocksTaps", _blocksTaps);
    fields.Action("SetAlpha", this, &CanvasGroup::SetAlpha);
    fields.Action("SetInteractable", this, &CanvasGroup::SetInteractable);
  }

  /// From 0, unseen, to 1. What is unseen still takes taps.
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  /// Whether the controls in it answer.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  /// Whether fingers land on it; otherwise they pass through to what lies behind.
  bool BlocksTaps() const { return _blocksTaps; }
  void SetBlocksTaps(bool blocks) { _blocksTaps = blocks; }

 private:
  float _alpha = 1;
  bool _interactable = true;
  bool _blocksTaps = true;
};

}  // namespace engine
