#pragma once

#include "engine/scene/component.h"
#include "engine/ui/anchors.h"
#include "engine/ui/pointer_event.h"

namespace engine {

class RectTransform;

/// An element that fingers work. Its whole rectangle takes them, with or without a picture, and its clicks never bubble
/// further, even while it does not answer.
class Control : public Component, public PointerClickListener {
 public:
  void Describe(Fields& fields) override;

  /// Whether it answers: by its own switch and by the groups around it.
  bool IsInteractable() const;
  void SetInteractable(bool interactable);
  /// How far beyond its rectangle a finger still hits it.
  Margins HitPadding() const { return _hitPadding; }
  void SetHitPadding(Margins padding) { _hitPadding = padding; }

  RectTransform& GetRect() const;

 protected:
  explicit Control(float hitPadding = 0) : _hitPadding(Margins::All(hitPadding)) {}

  bool OwnInteractable() const { return _interactable; }

 private:
  void Awake() override;
  void OnPointerClick(const PointerEvent& event) final;

  /// A tap while it is interactable.
  virtual void OnTapped() {}
  virtual void OnInteractableChanged() {}

  bool _interactable = true;
  Margins _hitPadding;
};

}  // namespace engine
