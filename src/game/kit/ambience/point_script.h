#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Game::Ambience {

/// A place beside a waypoint where one visitor can rest.
struct ActionData {
  engine::Ref<engine::Object> position;
  /// "Stool" to sit; anything else to lie down.
  std::string animation;
  /// Its place in the waypoint's list, which the waypoint fills in.
  int index = 0;
  bool isEmpty = true;
  /// The seconds of a stay.
  float time = 10;

  void Describe(engine::Fields& fields);
  bool IsSeat() const { return animation == "Stool"; }
};

/// A waypoint of the strolling visitors. Its ways are one-way, unless the neighbour names it too.
class PointScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// A neighbour by chance; the one that the visitor came from only when there is no other.
  engine::Ref<PointScript> GetNextWay(engine::Ref<PointScript> point) const;
  /// The sorting order on the way to that neighbour; 0 when it is none.
  int GetOrder(engine::Ref<PointScript> point) const;
  /// Where that neighbour is.
  engine::Vec2 GetPosition(int index) const { return _pointsPosition.at(index)->GetObject().Position(); }

  /// The next waypoint on the way out; an exit answers itself.
  engine::Ref<PointScript> GetExitPoint() const { return _toExitPoint; }
  /// The sorting order of a visitor who comes here on the way out.
  int GetOrderExitPoint() const { return _orderExitPoint; }

  /// Whether it offers places to rest.
  bool IsAction() const { return _isAction; }
  /// Takes one of the free places, by chance.
  std::optional<ActionData> GetAction();
  void ReleaseAction(int index) { _actionList.at(index).isEmpty = true; }

 private:
  void Validate() const override;

  std::vector<engine::Ref<PointScript>> _pointsPosition;
  std::vector<int> _sortingOrder;
  engine::Ref<PointScript> _toExitPoint;
  int _orderExitPoint = 0;
  bool _isAction = false;
  std::vector<ActionData> _actionList;
};

}  // namespace Game::Ambience
