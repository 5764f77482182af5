#include <tuple>

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Where something comes in the drawing order; the greater is in front. It has a step for each sorting group around it.
class Rank {
 public:
  /// A collider stands where its picture does: the first on or below its object, or else the nearest above.
  explicit Rank(const Collider& collider) {
    const Object& own = collider.GetObject();
    Ref<Sorted> picture = own.GetInChildren<Sorted>();
    if (!picture) picture = own.GetInParent<Renderer>();
    const Object& pictured = picture ? picture->GetObject() : own;

    if (!picture.As<SortingGroup>()) AddStep(pictured, picture);
    for (const Object* object = &pictured; object; object = object->Parent().Get()) {
      const Ref<SortingGroup> group = object->Get<SortingGroup>();
      if (group && group->IsEnabled()) AddStep(*object, group);
    }
    _steps.emplace_back(SortingLayer(), 0, -own.Depth(), PlaceInHierarchy(own));
  }

  bool operator>(const Rank& other) const { return _steps > other._steps; }

 private:
  static std::vector<int> PlaceInHierarchy(const Object& object) {
    std::vector<int> place = object.Parent() ? PlaceInHierarchy(*object.Parent()) : std::vector<int>();
    place.push_back(object.SiblingIndex());
    return place;
  }

  void AddStep(const Object& object, const Ref<Sorted>& sorted) {
    _steps.emplace(_steps.begin(), sorted ? sorted->GetSortingLayer() : SortingLayer(), sorted ? sorted->Order() : 0,
                   -object.Depth(), PlaceInHierarchy(object));
  }

  std::vector<std::tuple<SortingLayer, int, float, std::vector<int>>> _steps;
};

}  // namespace

std::vector<Ref<Collider>> Physics::AllAt(Vec2 point, unsigned layers) {
  std::vector<Ref<Collider>> found = Overlap(Convex::Circle(point, 0), layers);
  if (found.size() < 2) return found;
  // A rank walks the hierarchy, so each is found once rather than at every comparison.
  std::vector<std::pair<Rank, Ref<Collider>>> ranked;
  ranked.reserve(found.size());
  for (const Ref<Collider>& collider : found) ranked.emplace_back(Rank(*collider), collider);
  std::ranges::sort(ranked, [](const auto& a, const auto& b) { return a.first > b.first; });
  for (size_t i = 0; i < ranked.size(); ++i) found[i] = ranked[i].second;
  return found;
}

Ref<Collider> Physics::At(Vec2 point, unsigned layers) {
  const std::vector<Ref<Collider>> found = AllAt(point, layers);
  return found.empty() ? nullptr : found.front();
}

}  // namespace engine
