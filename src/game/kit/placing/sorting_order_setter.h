#pragma once

#include <string>
#include <vector>

#include "engine/render/sorting.h"

namespace Game::Scripts {

/// Draws what stands lower on the screen in front of what stands higher. A group that is destroyed or deactivated
/// leaves the list for good.
class SortingOrderSetter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Adds the group, and moves it to the setter's sorting layer if that has one.
  void AddSortingGroup(const engine::Ref<engine::SortingGroup>& group);
  /// The same for the group on each object that has one.
  void AddSortingGroup(const engine::Ref<engine::Object>& object);
  void AddSortingGroups(const std::vector<engine::Ref<engine::Object>>& objects);
  /// Adds the groups on the sorting layers that they have.
  void AddSortingGroups(const std::vector<engine::Ref<engine::SortingGroup>>& groups);

  /// Moves all the groups to that sorting layer, or back to the setter's.
  void SetSortingLayer(std::string_view layerName);
  void SetSortingLayerDefault();

  /// Happens by itself at the end of each frame.
  void UpdateSortingOrder();

 private:
  void Start() override { AddSortingGroups(_groups); }
  void LateUpdate() override { UpdateSortingOrder(); }
  bool HasOwnLayer() const;

  int _startSortingOrder = 0;
  std::string _sortingLayerName;
  std::vector<engine::Ref<engine::SortingGroup>> _groups;
  std::vector<engine::Ref<engine::SortingGroup>> _sortingGroups;
};

}  // namespace Game::Scripts
