#pragma once

#include <set>

#include "engine/ui/control.h"
#include "engine/ui/image.h"

namespace engine {

/// A control that gives under a finger: it squashes at once, springs back, and may change its picture and tint.
/// It moves in real time, so also in a pause.
class Pressable : public Control, public PointerPressListener {
 public:
  void Describe(Fields& fields) override;

  /// Whether any finger is holding it down.
  bool IsPressed() const { return !_fingers.empty(); }
  /// The graphic that shows the states; without one, that of its own object.
  Ref<Graphic> TargetGraphic() const;
  void SetTargetGraphic(Ref<Graphic> graphic);
  const Asset<Picture>& PressedPicture() const { return _pressedPicture; }
  const Asset<Picture>& DisabledPicture() const { return _disabledPicture; }
  /// The share of its height that it loses under a finger; 0 for none.
  void SetSquash(float squash) { _squash = squash; }

 protected:
  Pressable();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;
  void OnInteractableChanged() final;

  /// The first finger has come down, or the last has gone.
  virtual void OnPressedChanged(bool /*pressed*/) {}

  void LetGo();
  void ShowState();
  void ShowDent(float dent);
  Routine Spring();

  Ref<Graphic> _target;
  Asset<Picture> _pressedPicture;
  Asset<Picture> _disabledPicture;
  Color _pressedTint = Color::Hex(0xf0f0f0);
  Color _disabledTint = kWhite;
  float _squash = 0.14f;

  std::set<FingerId> _fingers;
  float _dent = 0;  ///< 0 at rest, 1 when held; it overshoots both
  RoutineHandle _spring;
};

}  // namespace engine
