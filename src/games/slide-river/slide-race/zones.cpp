/*
 * Colliders that enter a zone pass through here and come out with a changed setting: which track
 * pieces they hit, which object they hang under, or where they are drawn. Each trigger handler
 * looks for a component or interface on the object that entered and ignores objects without it.
 * Drawing order has a second path: a group holds a list of sortables and hands it to its rule on
 * every late update, while zones move sortables between such lists.
 */
#include "games/slide-river/slide-race/zones.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace Game::ZoverOzura2::Scripts {

using namespace engine;

void TriggerEnterCollisionSettings::Describe(Fields& fields) {
  fields.Optional("disableCollisions", _disableCollisions);
  fields.Optional("enableCollisions", _enableCollisions);
}

void TriggerEnterCollisionSettings::OnTriggerEnter(Collider& other) {
  if (!other.GetObject().Get<CollisionSettingsAllowed>()) return;
  // Collisions are switched on first and off second, so a collider in both lists ends up ignored.
  // Leaving the zone undoes nothing; another zone has to set the pair back.
  for (const Ref<Collider>& collider : _enableCollisions) {
    if (collider) other.Ignore(*collider, false);
  }
  for (const Ref<Collider>& collider : _disableCollisions) {
    if (collider) other.Ignore(*collider, true);
  }
}

}  // namespace Game::ZoverOzura2::Scripts

namespace Game::ZoverOzura2::Scripts::ParentSetter {

void TriggerEnterSetParent::OnTriggerEnter(engine::Collider& other) {
  if (const auto settable = other.GetObject().Get<IParentSettable>()) settable->SetParent(_parent);
}

}  // namespace Game::ZoverOzura2::Scripts::ParentSetter

namespace Game::ZoverOzura2::Scripts::SortingLayers {

using namespace engine;

// Looked up on first use and kept, so the accessors work without an Awake here. They use the
// result unchecked, which is why Validate insists on the group.
Ref<SortingGroup> SortingGroupLayerSortable::Group() const {
  if (!_sortingGroup) _sortingGroup = Get<SortingGroup>();
  return _sortingGroup;
}

void SortingGroupLayerSortable::Validate() const {
  if (!Get<SortingGroup>()) throw std::runtime_error("a SortingGroupLayerSortable needs a SortingGroup beside it");
}

void SortingGroupLayerSortable::SetSortingLayer(int id) {
  // An id that matches no layer leaves the group on the layer it has.
  if (const auto layer = engine::SortingLayer::WithId(id)) Group()->SetSortingLayer(*layer);
}

void PositionSortingRule::Describe(Fields& fields) {
  fields.Optional("minOrderInLayer", MinOrderInLayer);
  fields.Optional("step", Step);
  fields.Optional("sortAxis", SortAxis);
}

void PositionSortingRule::Awake() {
  if (const auto sorting = Get<LayersSorting>()) sorting->SetLayerSortingRule(this);
}

void PositionSortingRule::Sort(const std::vector<Ref<ILayerSortable>>& sortables) {
  // By the key, largest first; equal keys keep their place in the list.
  std::vector<std::pair<float, Ref<ILayerSortable>>> ordered;
  for (const Ref<ILayerSortable>& sortable : sortables) {
    if (sortable) ordered.emplace_back(glm::dot(sortable->Position(), SortAxis), sortable);
  }
  std::vector<int> places(ordered.size());
  for (int i = 0; i < std::ssize(places); ++i) places[i] = i;
  // The sort is not stable by itself, so equal keys are decided by index; otherwise sortables
  // level with each other could swap order from frame to frame.
  std::ranges::sort(places, [&](int one, int other) {
    return ordered[one].first != ordered[other].first ? ordered[one].first > ordered[other].first : one < other;
  });
  // With keys 5, 2, 5, a minimum of 10 and a step of 2, places becomes 0, 2, 1, so the sortables
  // get orders 10, 14 and 12.
  for (int i = 0; i < std::ssize(places); ++i) ordered[places[i]].second->SetOrderInLayer(MinOrderInLayer + i * Step);
}

void LayersSorting::Describe(Fields& fields) {
  fields.Optional("layerSortables", _layerSortablesBehaviours);
  fields.Action("CollectAllChildLayerSortables", this, &LayersSorting::CollectAllChildLayerSortables);
}

void LayersSorting::Awake() {
  // Appends to the working list, so sortables added before this runs are kept.
  for (const Ref<ILayerSortable>& sortable : _layerSortablesBehaviours) {
    if (sortable) _layerSortables.push_back(sortable);
  }
}

void LayersSorting::LateUpdate() {
  if (_layerSortables.empty()) return;
  if (_layerSortingRule) {
    _layerSortingRule->Sort(_layerSortables);
  } else if (!_toldOfNoRule) {
    _toldOfNoRule = true;
    Log::Warning("LayersSorting: {} has no sorting rule, so its order is left as it is", GetObject().Name());
  }
}

void LayersSorting::RemoveLayerSortable(const Ref<ILayerSortable>& sortable) {
  if (const auto found = std::ranges::find(_layerSortables, sortable); found != _layerSortables.end()) {
    _layerSortables.erase(found);
  }
}

void LayersSorting::CollectAllChildLayerSortables() {
  // Refills only the described list. The list being sorted takes it over in Awake, so a later call
  // leaves the current sorting alone.
  _layerSortablesBehaviours.clear();
  GetObject().Walk(Search::All, [&](const Object& each) {
    for (const Ref<ILayerSortable>& sortable : each.GetAll<ILayerSortable>())
      _layerSortablesBehaviours.push_back(sortable);
  });
}

void TriggerSwitchLayerSortable::Describe(Fields& fields) {
  fields.Optional("prev", _prev);
  fields.Optional("current", _current);
}

void TriggerSwitchLayerSortable::OnTriggerEnter(Collider& other) {
  const Ref<ILayerSortable> sortable = other.GetObject().Get<ILayerSortable>();
  if (!sortable) return;
  if (_prev) _prev->RemoveLayerSortable(sortable);
  if (_current) _current->AddLayerSortable(sortable);
}

void TriggerEnterSetOrderInLayer::OnTriggerEnter(Collider& other) {
  // If the sortable is also in a group that has a rule, the group's next sort replaces this order.
  if (const auto sortable = other.GetObject().Get<ILayerSortable>()) sortable->SetOrderInLayer(_orderInLayer);
}

}  // namespace Game::ZoverOzura2::Scripts::SortingLayers
