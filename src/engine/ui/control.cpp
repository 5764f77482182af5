/*
 * Decides whether a control answers, and passes taps on only while it does. The groups are looked
 * up anew at each question, so a change in one needs no notice here.
 */
#include "engine/ui/control.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Control::Describe(Fields& fields) {
  fields.Optional("interactable", _interactable);
  fields.Optional("hitPadding", _hitPadding);
  fields.Action("SetInteractable", this, &Control::SetInteractable);
}

bool Control::IsInteractable() const {
  for (Ref<Object> each = GetObject(); each; each = each->Parent()) {
    const Ref<CanvasGroup> group = each->Get<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return _interactable;
}

void Control::SetInteractable(bool interactable) {
  // Runs the hook only when its own switch flips, not when a group around it changes.
  if (std::exchange(_interactable, interactable) != interactable) OnInteractableChanged();
}

RectTransform& Control::GetRect() const { return RectTransform::Of(GetObject()); }

void Control::Awake() { GetRect(); }

void Control::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) OnTapped();
}

}  // namespace engine
