/*
 * Keeps a list of sorting groups and renumbers it each frame by height, so that what stands lower
 * is drawn in front. Groups join through the Add methods or, at the start, from the scene's own
 * list. The update first drops the destroyed and inactive ones, so a group that was switched off
 * must be added again once it is back.
 */
#include "game/kit/placing/sorting_order_setter.h"

#include "engine/core/stable_sort.h"

namespace Game::Scripts {

using namespace engine;

void SortingOrderSetter::Describe(Fields& fields) {
  fields.Optional("startSortingOrder", _startSortingOrder);
  fields.Optional("sortingLayerName", _sortingLayerName);
  fields.Optional("groups", _groups);
}

bool SortingOrderSetter::HasOwnLayer() const {
  // An unknown name falls back to a default SortingLayer, so it counts as no layer of its own,
  // just as the default layer does.
  return SortingLayer::Find(_sortingLayerName).value_or(SortingLayer()) != SortingLayer();
}

void SortingOrderSetter::AddSortingGroup(const Ref<SortingGroup>& group) {
  if (!group) return;
  if (HasOwnLayer()) group->SetSortingLayer(_sortingLayerName);
  _sortingGroups.push_back(group);
}

void SortingOrderSetter::AddSortingGroup(const Ref<Object>& object) { AddSortingGroup(object->Get<SortingGroup>()); }

void SortingOrderSetter::AddSortingGroups(const std::vector<Ref<Object>>& objects) {
  for (const Ref<Object>& object : objects) AddSortingGroup(object);
}

void SortingOrderSetter::AddSortingGroups(const std::vector<Ref<SortingGroup>>& groups) {
  // Null entries may get in here; UpdateSortingOrder removes them before it reads a position.
  _sortingGroups.insert(_sortingGroups.end(), groups.begin(), groups.end());
}

void SortingOrderSetter::SetSortingLayer(std::string_view layerName) {
  for (const Ref<SortingGroup>& group : _sortingGroups) {
    if (group) group->SetSortingLayer(layerName);
  }
}

void SortingOrderSetter::SetSortingLayerDefault() {
  if (HasOwnLayer()) SetSortingLayer(_sortingLayerName);
}

void SortingOrderSetter::UpdateSortingOrder() {
  std::erase_if(_sortingGroups, [](const auto& group) { return !group || !group->GetObject().IsActiveInHierarchy(); });
  // A lone group has nothing to be ordered against and keeps the order it has.
  if (_sortingGroups.size() < 2) return;

  // Stable, so that two at the same height do not flicker.
  StableSort(_sortingGroups, [](const Ref<SortingGroup>& group) { return -group->GetObject().Position().y; });
  // With a start of 10 and heights 3, 1 and -2, the orders are 10, 11 and 12: the lowest is in
  // front.
  for (int order = _startSortingOrder; const Ref<SortingGroup>& group : _sortingGroups) group->SetOrder(order++);
}

}  // namespace Game::Scripts
