/*
 * Answers a visitor's questions at a waypoint: where to go next, in which sorting order, and where
 * to rest. The ways are fixed data; what changes is which resting places are taken, and GetAction
 * and ReleaseAction must be called in pairs to keep that right.
 */
#include "game/kit/ambience/point_script.h"

#include <algorithm>

#include "engine/core/random.h"

using namespace engine;

namespace Game::Ambience {

void ActionData::Describe(Fields& fields) {
  fields.Required("position", position);
  fields.Optional("animation", animation);
  fields.Optional("isEmpty", isEmpty);
  fields.Optional("time", time);
}

void PointScript::Describe(Fields& fields) {
  fields.Required("pointsPosition", _pointsPosition);
  fields.Optional("sortingOrder", _sortingOrder);
  fields.Required("toExitPoint", _toExitPoint);
  fields.Optional("orderExitPoint", _orderExitPoint);
  fields.Optional("isAction", _isAction);
  fields.Optional("actionList", _actionList);
}

void PointScript::Validate() const {
  if (_pointsPosition.empty()) throw std::runtime_error("a waypoint needs a neighbour");
  // GetOrder looks both lists up by the same index.
  if (!_sortingOrder.empty() && _sortingOrder.size() != _pointsPosition.size()) {
    throw std::runtime_error("give a sorting order for every neighbour, or for none");
  }
}

Ref<PointScript> PointScript::GetNextWay(Ref<PointScript> point) const {
  std::vector<Ref<PointScript>> onwards = _pointsPosition;
  std::erase(onwards, point);
  // Coming from A with neighbours A, B and C, it picks B or C. With A alone nothing is left, and
  // the way leads back.
  return onwards.empty() ? point : Random().Pick(onwards);
}

int PointScript::GetOrder(Ref<PointScript> point) const {
  // An unknown neighbour gives the list's size as index, which falls through to 0.
  const auto index = std::ranges::find(_pointsPosition, point) - _pointsPosition.begin();
  return index < std::ssize(_sortingOrder) ? _sortingOrder[index] : 0;
}

std::optional<ActionData> PointScript::GetAction() {
  std::vector<int> free;
  for (int i = 0; i < std::ssize(_actionList); ++i) {
    if (_actionList[i].isEmpty) free.push_back(i);
  }
  if (free.empty()) return std::nullopt;

  const int index = Random().Pick(free);
  _actionList[index].index = index;
  // Marked as taken before the copy is returned, whose index the visitor hands back later.
  _actionList[index].isEmpty = false;
  return _actionList[index];
}

}  // namespace Game::Ambience
