#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// The running renderers of the open scenes, sorted from the back to the front.
class DrawOrder {
 public:
  /// Looks over the scenes as they stand. What it finds holds until one of them changes.
  void Gather();
  /// Fills the list with each camera's picture, and then with what is on the screen.
  void Draw(DrawList& list) const;

 private:
  /// A renderer, or a group with the entries inside it.
  struct Entry {
    SortingLayer layer;
    int order = 0;
    float depth = 0;
    Renderer* renderer = nullptr;
    SortingGroup* group = nullptr;
    std::vector<Entry> members;
  };

  /// With `taken`, a renderer above the object draws it.
  void Gather(const Object& object, bool taken, std::vector<Entry>& into);
  static void Sort(std::vector<Entry>& entries);
  static void Draw(const std::vector<Entry>& entries, const Camera& camera, const Rect& view, DrawList& list);

  std::vector<Entry> _world;
  std::vector<Renderer*> _screen;
};

}  // namespace engine
