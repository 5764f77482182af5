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
  /// of now. After a change it looks again only below the objects that changed, keeps what it found elsewhere, and
  /// starts the sort from the last frame's order.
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
    /// What it was found as, in `_found`.
    size_t found = 0;

    auto Key() const { return std::tuple(layer, order, -depth, place); }
  };

  /// An object that was looked at, in the order of the hierarchy.
  struct Looked {
    const Object* object = nullptr;
    /// Just past the last of those below it, in the same list.
    size_t end = 0;
    /// Its own groups and then its own renderers, in the list of those found.
    size_t from = 0;
    size_t to = 0;
    /// Whether a renderer above it draws it.
    bool taken = false;
  };

  /// A group or a renderer of an object that was looked at.
  struct Found {
    static constexpr size_t kNew = SIZE_MAX;

    SortingGroup* group = nullptr;
    Renderer* renderer = nullptr;
    /// Where the last sort put it among those beside it, or `kNew`.
    size_t rank = kNew;
  };

  /// Looks at the object and below it, and adds what it finds. `before` is what the last look found of it, if anything.
  void Look(const Object& object, bool taken, size_t before);
  /// Keeps what the last look found of an object and below it.
  void Keep(size_t before);
  /// What the last look found of the object, looking among those beside it from `next` on, up to `end`. On finding
  /// it, `next` moves on to the one after it.
  size_t Before(const Object& object, size_t& next, size_t end) const;
  /// Makes the entries of what was found, in the order of the hierarchy.
  void LayOut();
  /// Takes the entries' layers, orders and depths anew and puts them in order again; `fresh` ones are laid out in
  /// last frame's order first, with the newcomers merged in among them.
  void Resort(std::vector<Entry>& entries, bool fresh);
  void StartFromLastOrder(std::vector<Entry>& entries);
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
  /// What this look and the last one looked at and found.
  std::vector<Looked> _looked;
  std::vector<Looked> _lookedBefore;
  std::vector<Found> _found;
  std::vector<Found> _foundBefore;
  /// Working space for one object's renderers and groups, and for a sort that starts from the last order.
  std::vector<Sorted*> _own;
  std::vector<size_t> _ranked;
  std::vector<size_t> _newcomers;
  std::vector<size_t> _arranged;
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
