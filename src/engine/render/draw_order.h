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
  /// Fills the list with each camera's picture, and then with what is on the screen. What lies wholly under an
  /// opaque picture of a later camera, or of the screen, is not drawn at all: where the last frame's pictures hid it,
  /// it is left out, and should this frame's no longer hide it all, the frame is drawn again in full.
  void Draw(DrawList& list);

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
  /// Draws every camera's picture and the screen's, leaving out, with `skip`, what last frame's covers hid.
  void DrawPasses(DrawList& list, bool skip);
  void Draw(const std::vector<Entry>& entries, const Camera& camera, const Rect& view, DrawList& list,
            const std::vector<Rect>* hidden);
  /// For each camera's picture, the rectangles of pixels that later ones hide in this frame.
  void FindCovers(const DrawList& list, std::vector<std::vector<Rect>>& into) const;
  /// Whether this frame's covers still hide all that was left out.
  bool StillHidden(const DrawList& list);

  std::vector<Entry> _world;
  /// Those on the screen, as they lie in the hierarchy and then by order.
  std::vector<Renderer*> _screenFound;
  std::vector<Renderer*> _screen;
  /// Working space for one object's renderers and groups.
  std::vector<Sorted*> _own;
  /// How many opaque rectangles were drawn before each camera's picture, and before the screen's.
  std::vector<size_t> _passStarts;
  /// Whether a camera after the first began with a clear background, which drops all before it.
  bool _clearedLater = false;
  /// For each camera, what later ones hid in the last frame, and in this one.
  std::vector<std::vector<Rect>> _hiddenLater;
  std::vector<std::vector<Rect>> _hiddenNow;
  /// What was left out in this frame: the camera's place, and the pixels around it.
  std::vector<std::pair<size_t, Rect>> _skipped;
  /// The hierarchy's count of changes when it was last looked over.
  std::optional<uint64_t> _gathered;
};

}  // namespace engine
