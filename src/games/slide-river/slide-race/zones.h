#pragma once

#include <string>
#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/render/sorting.h"

namespace Game::ZoverOzura2::Scripts {

/// Marks what collision zones may change: the riders.
class CollisionSettingsAllowed final : public engine::Component {};

/// A zone that makes a rider meet some pieces of the track again, and pass through others.
class TriggerEnterCollisionSettings final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  std::vector<engine::Ref<engine::Collider>> _disableCollisions;
  std::vector<engine::Ref<engine::Collider>> _enableCollisions;
};

}  // namespace Game::ZoverOzura2::Scripts

namespace Game::ZoverOzura2::Scripts::ParentSetter {

class IParentSettable {
 public:
  virtual ~IParentSettable() = default;
  virtual void SetParent(engine::Ref<engine::Object> parent) = 0;
};

/// Moves its object under another, where it stands.
class ComponentParentSettable final : public engine::Component, public IParentSettable {
 public:
  void SetParent(engine::Ref<engine::Object> parent) override { GetObject().SetParent(parent); }
};

/// A zone that moves whoever enters under a piece of the track.
class TriggerEnterSetParent final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("parent", _parent); }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::Object> _parent;
};

}  // namespace Game::ZoverOzura2::Scripts::ParentSetter

namespace Game::ZoverOzura2::Scripts::SortingLayers {

/// Something with a place in the drawing order.
class ILayerSortable {
 public:
  virtual ~ILayerSortable() = default;
  virtual engine::Vec3 Position() const = 0;
  virtual int OrderInLayer() const = 0;
  virtual void SetOrderInLayer(int order) = 0;
  virtual std::string SortingLayerName() const = 0;
  virtual void SetSortingLayerName(std::string_view name) = 0;
  virtual int SortingLayer() const = 0;
  virtual void SetSortingLayer(int id) = 0;
};

/// The sorting group on its own object.
class SortingGroupLayerSortable final : public engine::Component, public ILayerSortable {
 public:
  engine::Vec3 Position() const override { return {GetObject().Position(), GetObject().Depth()}; }
  int OrderInLayer() const override { return Group()->Order(); }
  void SetOrderInLayer(int order) override { Group()->SetOrder(order); }
  std::string SortingLayerName() const override { return Group()->GetSortingLayer().Name(); }
  void SetSortingLayerName(std::string_view name) override { Group()->SetSortingLayer(name); }
  int SortingLayer() const override { return Group()->GetSortingLayer().Id(); }
  void SetSortingLayer(int id) override;

 private:
  void Validate() const override;
  engine::Ref<engine::SortingGroup> Group() const;

  mutable engine::Ref<engine::SortingGroup> _sortingGroup;
};

class ILayerSortingRule {
 public:
  virtual ~ILayerSortingRule() = default;
  virtual void Sort(const std::vector<engine::Ref<ILayerSortable>>& sortables) = 0;
};

/// Orders a drawing group by place along an axis: with the usual one, what stands lower is drawn in front.
class PositionSortingRule final : public engine::Component, public ILayerSortingRule {
 public:
  void Describe(engine::Fields& fields) override;
  void Sort(const std::vector<engine::Ref<ILayerSortable>>& sortables) override;

  int MinOrderInLayer = 0;
  int Step = 1;
  engine::Vec3 SortAxis{0, 1, 0};

 private:
  void Awake() override;
};

/// One drawing group of the track, sorted each frame by its rule.
class LayersSorting final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void SetLayerSortingRule(engine::Ref<ILayerSortingRule> rule) { _layerSortingRule = rule; }
  void AddLayerSortable(engine::Ref<ILayerSortable> sortable) { _layerSortables.push_back(sortable); }
  void RemoveLayerSortable(const engine::Ref<ILayerSortable>& sortable);
  /// Lists every sortable on and below its object, in the order of the hierarchy.
  void CollectAllChildLayerSortables();
  const std::vector<engine::Ref<ILayerSortable>>& Sortables() const { return _layerSortables; }

 private:
  void Awake() override;
  // After the frame's moves, and after the scene's own sorter, so that a group decides the order of those in it.
  void LateUpdate() override;

  std::vector<engine::Ref<ILayerSortable>> _layerSortablesBehaviours;
  std::vector<engine::Ref<ILayerSortable>> _layerSortables;
  engine::Ref<ILayerSortingRule> _layerSortingRule;
  bool _toldOfNoRule = false;
};

/// A zone that moves whoever enters from one drawing group to another.
class TriggerSwitchLayerSortable final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<LayersSorting> _prev;
  engine::Ref<LayersSorting> _current;
};

/// A zone that gives whoever enters a place in its drawing group.
class TriggerEnterSetOrderInLayer final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("orderInLayer", _orderInLayer); }

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  int _orderInLayer = 0;
};

}  // namespace Game::ZoverOzura2::Scripts::SortingLayers
