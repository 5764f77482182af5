/*
 * Ties an object's active state to the stack of ordered views: switching it on joins, switching it
 * off leaves, and the stack switches it in turn through OnVisibilityChanged.
 */
#include "framework/ui/ordered_scene_object.h"

namespace QEL {

using namespace engine;

void OrderedSceneObject::Describe(Fields& fields) {
  fields.Optional("order", _order);
  fields.Optional("OnShown", _onShown);
  fields.Optional("OnHide", _onHide);
}

void OrderedSceneObject::OnEnable() {
  if (!_ignoreNext) OrderedViewsManager::AddView(this, _order);
}

void OrderedSceneObject::OnDisable() {
  if (!_ignoreNext) OrderedViewsManager::RemoveView(this);
}

// A view hidden by the stack is still in it, as OnDisable skipped the removal, so it leaves here.
void OrderedSceneObject::OnDestroy() { OrderedViewsManager::RemoveView(this); }

void OrderedSceneObject::OnVisibilityChanged(bool visible) {
  _ignoreNext = true;
  GetObject().SetActive(visible);
  _ignoreNext = false;
  (visible ? _onShown : _onHide).Raise();
}

}  // namespace QEL
