#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// The running renderers of the open scenes, sorted from the back to the front.
class DrawOrder {
 public:
  /// Looks over the scenes as they stand. What it finds holds until one of them changes: while nothing comes, goes,
  /// moves in the hierarchy or starts or stops running, it only sorts what it found before by the orders and depths
  /// of now.
  void Gather();
  /// Fills the list with each camera's picture, and then with what is on the screen.
  void Draw(DrawList& list) const;

 private:
  /// A renderer, or a group with the entries inside it.
  struct Entry {
    SortingLayer layer;
    int order = 0;
    float depth = 0;
    /// Its place among those beside it in the hierarchy, which decides between equals.
    size_t place = 0;
    Renderer* renderer = nullptr;
    SortingGroup* group = nullptr;
    std::vector<Entry> members;

    auto Key() const { return std::tuple(layer, order, -depth, place); }
  };

  /// With `taken`, a renderer above the object draws it.
  void Gather(const Object& object, bool taken, std::vector<Entry>& into);
  /// Takes the entries' layers, orders and depths anew and puts them in order again.
  static void Resort(std::vector<Entry>& entries);
  static void Draw(const std::vector<Entry>& entries, const Camera& camera, const Rect& view, DrawList& list);

  std::vector<Entry> _world;
  /// Those on the screen, as they lie in the hierarchy and then by order.
  std::vector<Renderer*> _screenFound;
  std::vector<Renderer*> _screen;
  /// Working space for one object's renderers and groups.
  std::vector<Sorted*> _own;
  /// The hierarchy's count of changes when it was last looked over.
  std::optional<uint64_t> _gathered;
};

}  // namespace engine
