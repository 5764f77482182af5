#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/picture.h"

namespace engine {

/// How something is coloured.
struct Paint {
  Color tint;
  /// Adds light to what is behind it, in place of covering it.
  bool additive = false;
};

/// A corner of a triangle.
struct Vertex {
  Vec2 position{0};
  /// A fraction of the picture from its bottom left, 0 to 1.
  Vec2 uv{0};
  Color color;
};

/// Collects one frame's triangles, back to front. A `pose` maps what is given to the renderer's space: the world, or
/// for a renderer on the screen, pixels. The object's `ToWorld()` is the usual one. What is off screen costs little.
class DrawList {
 public:
  /// The picture at its own size, with its pivot at the origin.
  void Sprite(const Picture& picture, const Affine& pose, const Paint& paint = {});
  /// The picture, or a part of it given in fractions from its bottom left, stretched over a rectangle.
  void Quad(const Picture& picture, const Affine& pose, const Rect& rect, const Paint& paint = {},
            const Rect& part = {Vec2(0), Vec2(1)});
  /// A rectangle of plain colour.
  void Fill(const Affine& pose, const Rect& rect, const Paint& paint);
  /// The picture over a rectangle with its borders unstretched, each `borderScale` times its width in world units.
  void NineSlice(const Picture& picture, const Affine& pose, const Rect& rect, const Paint& paint = {},
                 float borderScale = 1);
  /// The picture repeated over a rectangle from its bottom left. `offset` scrolls it, in tiles.
  void Tiles(const Picture& picture, const Affine& pose, const Rect& rect, Vec2 tileSize, const Paint& paint = {},
             Vec2 offset = Vec2(0));
  /// Triangles, three indices each; of plain colour without a picture. Throws on an index that is out of range.
  void Triangles(const Picture* picture, const Affine& pose, std::span<const Vertex> vertices,
                 std::span<const int> indices, const Paint& paint = {});
  /// The same, with the picture repeating where `uv` leaves 0 to 1.
  void RepeatingTriangles(const Picture& picture, const Affine& pose, std::span<const Vertex> vertices,
                          std::span<const int> indices, const Paint& paint = {});

  /// Until the matching `PopClip`, draws only inside this rectangle and the clips before it. It costs no draw call.
  void PushClip(const Affine& pose, const Rect& rect);
  /// The same with any convex outline.
  void PushClip(const Affine& pose, std::span<const Vec2> outline);
  void PopClip();

  /// Multiplies the red, green and blue of all that was drawn so far, the background too, by those of the factor: a
  /// dim over all of it that costs no pixels.
  void DarkenBehind(Color factor);

  /// How many screen pixels one unit under this pose is long.
  float PixelsPerUnit(const Affine& pose) const;

  // For the display.

  /// A corner as the graphics card takes it: pixels from the top left, and premultiplied colour.
  struct Point {
    Vec2 position{0};
    std::array<uint8_t, 4> color{};
    Vec2 uv{0};
  };

  /// Triangles that are drawn in one call.
  struct Batch {
    std::shared_ptr<Texture> texture;
    bool opaque = false;
    /// Whether something in it is drawn at well under the size of its pixels.
    bool shrunk = false;
    std::vector<Point> points;
    std::vector<int> indices;
    /// The rectangles around what it holds, and around all of those.
    std::vector<Rect> pieces;
    Rect bounds;
    /// The pixels that its triangles cover.
    float area = 0;
    /// While sources are recorded, the source of each triangle.
    std::vector<const void*> sources;
    /// The triangles that each shape added, as indices from `start` to `end`, and the rectangle around them.
    struct Run {
      size_t start = 0;
      size_t end = 0;
      Rect bounds;
      /// The pixels that they cover.
      float area = 0;
    };
    std::vector<Run> runs;
  };

  /// Empties the list for a screen of this size.
  void Begin(Vec2 screenSize);
  /// Sets how the renderer's space maps to screen points.
  void SetView(const Affine& toScreen);
  const Affine& View() const { return _toScreen; }
  /// Sets the paint that is laid over all that follows.
  void SetBasePaint(const Paint& paint) { _base = paint; }
  /// While on, each triangle remembers the source that was set when it was added, in its batch's `sources`, so that
  /// a frame's cost can be told by who drew it.
  void RecordSources(bool on) { _recording = on; }
  bool RecordsSources() const { return _recording; }
  /// Who draws what follows, while sources are recorded: the renderer, as the display sets it.
  void SetSource(const void* source) { _source = source; }
  /// Lets go of the textures, once the frame is drawn.
  void End() {
    Recycle();
    _twins.clear();
  }
  /// Drops all that was drawn, for a plain colour.
  void Clear(Color background);
  size_t ClipCount() const { return _clipStarts.size(); }

  std::span<const Batch> Batches() const { return _batches; }
  Color Background() const { return _background; }
  /// Whether opaque pictures hide all of the background.
  bool HidesBackground() const;
  /// How many pixels the triangles cover, each counted as often as it is drawn.
  float DrawnArea() const { return _drawnArea; }
  /// The upright rectangle of screen pixels, from the top left, around a rectangle under the view.
  Rect PixelsOf(const Rect& rect) const { return _view.Bounds(rect); }
  /// How many opaque rectangles have been drawn in this frame so far.
  size_t CoversMade() const { return _coversMade; }
  /// Once what is covered is left out: the rectangles of pixels that opaque pictures drawn after so many others hide
  /// whole, whatever was drawn before them.
  void CoversFrom(size_t made, std::vector<Rect>& into) const;
  /// Leaves out what opaque pictures drawn later would cover anyway, once the frame is complete, and draws
  /// an opaque batch that is left small together with its neighbour of the same page. The picture stays the same to
  /// the pixel.
  void HideCovered();

 private:
  /// An upright opaque rectangle on the screen, drawn in this batch from this index on.
  struct Cover {
    Rect rect;
    size_t batch = 0;
    size_t index = 0;
    /// How many were drawn before the first of those that it joins.
    size_t made = 0;
  };

  /// No batch's index.
  static constexpr size_t kNoBatch = SIZE_MAX;
  /// Cutting a quad around an opaque picture in front is worth the new triangles from so many hidden pixels on.
  static constexpr float kLeastHiddenArea = 2000;
  /// A cover is remembered from so many pixels on, for tiles join into one, so each may be small.
  static constexpr float kLeastCoverArea = kLeastHiddenArea / 8;

  /// An upright quad of one colour that was drawn as these indices of a batch, and where its picture is at two of
  /// its opposite corners on the screen. Such a quad can be cut around a cover without a crack.
  struct Upright {
    size_t batch = 0;
    size_t start = 0;
    size_t end = 0;
    Vec2 from{0};
    Vec2 to{0};
    Vec2 uvFrom{0};
    Vec2 uvTo{0};
    std::array<uint8_t, 4> color{};
    /// What the clips and the screen left of it.
    Rect clip;
  };

  /// One side of a clip: what is kept has `dot(normal, point) >= distance`.
  struct Edge {
    Vec2 normal{0};
    float distance = 0;
  };

  /// `Triangles` for indices that are known to be sound, as the list's own shapes make them.
  void AddTriangles(const Picture* picture, const Affine& pose, std::span<const Vertex> vertices,
                    std::span<const int> indices, const Paint& paint);
  /// Empties the batches, and keeps them with their memory for the next frame's.
  void Recycle();
  void LeaveOutCovered();
  /// Joins each batch to the one before it where that changes nothing but the number of calls.
  void JoinNeighbours();
  /// Draws the quad, leaving out what lies outside the cover's patches, if it has any.
  void DrawQuad(const Picture& picture, const Affine& pose, const Rect& rect, const Paint& paint, const Rect& part,
                std::span<const Picture::Patch> cover);
  /// Where what is drawn in this paint may hide what lies behind it: within the clips, if it hides anything.
  std::optional<Rect> CoveringClip(const Paint& paint) const;
  /// Remembers that the picture's middle, drawn over `core` in the space that `map` takes to the screen, hides what
  /// lies behind it within the clip (when the map turns it, the largest upright rectangle within it does); and, for an
  /// upright opaque picture whose `whole` spans the screen, the background there.
  void AddCoverOf(const Picture& picture, const Affine& map, const Rect& clip, const Rect& core, const Rect& whole);
  /// Draws what `Quad` would, but for the picture's clear parts.
  void Patches(const Picture& picture, const Affine& pose, const Rect& rect, const Paint& paint, const Rect& part);
  /// Adds the convex polygon in the working space to the mesh there.
  void AddPolygonToMesh();
  /// Finds the clip edges that cut through the rectangle, and answers whether any of it is left.
  bool FindCuttingEdges(const Rect& bounds);
  void AddCover(const Rect& rect);
  /// Cuts the rectangles in `_pieces` down to what lies outside this one.
  void CutAway(const Rect& cover);
  /// Keeps the batch's triangles from index `start` to `end` as they are, in `_kept`. `run` is the shape that holds
  /// the first of them, or one before it.
  void KeepTriangles(Batch& batch, size_t start, size_t end, const Batch::Run* run);
  /// The same without their area.
  void KeepIndices(const Batch& batch, size_t start, size_t end);
  /// Puts into `_kept` the batch's own triangles that were kept without a copy, before anything else joins them.
  void CopyKept(const Batch& batch);
  /// Keeps, of the quad, what those of the covers that are ahead of it leave, in `_kept`.
  template <class IsAhead>
  void CutUpright(const Upright& quad, Batch& batch, std::span<const Cover* const> covers, IsAhead isAhead,
                  const Batch::Run* run);
  /// Whether cutting the polygon in `_fan` around the cover adds no corner beside an edge that it may share.
  bool CutsCleanly(const Batch& batch, const Rect& cover);
  /// An edge between two corners on the screen, whichever way round.
  using EdgeKey = std::array<float, 4>;
  static EdgeKey EdgeOf(Vec2 a, Vec2 b);
  /// Counts how many of the batch's triangles have each edge, in `_edgeUses`.
  void FindSharedEdges(const Batch& batch);
  /// How many of the triangles counted have the edge.
  int UsesOf(const EdgeKey& edge) const;
  /// How many of the batch's triangles have the edge between the two corners, by a look at those of the shapes that
  /// reach both; none once such looks in this batch have cost as much as counting every edge would.
  std::optional<int> UsesNearby(const Batch& batch, Vec2 a, Vec2 b);
  /// Keeps, of the polygon in `_fan`, what lies outside the covers, in `_kept`.
  void CutFan(Batch& batch, std::span<const Cover* const> covers, const void* source);
  void AddWhole(Batch& batch, std::span<const int> indices);
  void AddClipped(Batch& batch, std::span<const int> indices);
  /// The batch that triangles of the picture within these bounds join; `_latestPicture` is then the picture or its
  /// copy on that batch's page.
  Batch& BatchFor(const Picture* picture, bool opaque, const Rect& bounds);
  bool IsSolid(const Picture* picture, const Paint& paint) const;
  /// The rectangle that the clips and the screen leave, when all of them are upright; none otherwise.
  std::optional<Rect> UprightClip() const;
  /// An upright rectangle that lies within every clip and the screen, such as the middle of an oval: what is drawn
  /// there is seen whole.
  Rect WithinClips() const;
  /// The part of a rectangle that may be on screen.
  Rect VisiblePart(const Affine& pose, const Rect& rect) const;

  Rect _screen;
  Affine _toScreen;
  Affine _view;
  Paint _base;
  Color _background;
  std::vector<Edge> _clipEdges;
  std::vector<size_t> _clipStarts;
  /// For each clip, the greatest upright rectangle about its middle, of its own shape, that lies within it.
  std::vector<Rect> _clipInsides;
  std::vector<Batch> _batches;
  std::vector<Batch> _spareBatches;
  /// The upright, opaque quads that are as wide as the screen.
  std::vector<Rect> _opaqueBands;
  std::vector<Cover> _covers;
  size_t _coversMade = 0;
  /// Where the latest triangles went, while they are added.
  size_t _latestBatch = 0;
  size_t _latestIndex = 0;
  const Picture* _latestPicture = nullptr;
  /// The copies of each picture drawn in this frame, looked up once.
  std::unordered_map<const Picture*, std::vector<std::shared_ptr<const Picture>>> _twins;
  float _drawnArea = 0;
  bool _recording = false;
  const void* _source = nullptr;

  // Working space. The corners are as in a `Point`, but not yet rounded.
  std::vector<Vertex> _corners;
  /// Whether the corners are all of one colour.
  bool _oneColour = false;
  std::vector<Vertex> _polygon;
  std::vector<Vertex> _spare;
  std::vector<Vertex> _whole;
  std::vector<Vertex> _mesh;
  std::vector<int> _meshIndices;
  std::vector<Edge> _cuttingEdges;
  std::vector<Upright> _uprights;
  std::vector<Rect> _pieces;
  std::vector<Rect> _outside;
  std::vector<const Cover*> _ahead;
  /// Those drawn within the batch being cut, before they join the others ahead.
  std::vector<const Cover*> _within;
  /// Those of them that reach the shape whose triangles are being looked at.
  std::vector<const Cover*> _near;
  /// The covers that a polygon is cut around, and the pieces that they leave of it.
  std::vector<const Cover*> _cutters;
  std::vector<std::vector<Vertex>> _polygons;
  std::vector<std::vector<Vertex>> _nextPolygons;
  std::vector<Vertex> _middle;
  /// What is left of a triangle to cut into repeats of its picture, and of its row.
  std::vector<Vertex> _rest;
  std::vector<Vertex> _row;
  std::vector<int> _kept;
  /// While all that is kept of the batch is its first so many indices, as they were drawn, they are not copied.
  size_t _keptAsDrawn = 0;
  bool _keptCopied = false;
  /// The corners of a polygon that was drawn as a fan of triangles.
  std::vector<int> _fan;
  std::vector<const void*> _keptSources;
  /// For the batch that is being cut, how many of its triangles have each edge, once the looks at those by an edge
  /// have cost enough.
  /// A table of edges and their uses, with room to spare, looked up by hash from the slot on. A slot is used only
  /// if it was filled in the latest count, so that a count need not empty the table first.
  struct EdgeUses {
    EdgeKey edge{};
    int uses = 0;
    uint32_t count = 0;
  };
  std::vector<EdgeUses> _edgeUses;
  uint32_t _edgeCount = 0;
  bool _edgesFound = false;
  /// The shapes and triangles looked at for edges in the batch being cut, before its edges are counted.
  size_t _edgesLooked = 0;
  /// The shapes of that batch that reach the one being cut, with the rectangles around them, once they are asked for.
  struct Neighbour {
    Rect reach;
    const Batch::Run* run = nullptr;
  };
  std::vector<Neighbour> _neighbours;
  bool _neighboursFound = false;
  /// Whether the triangles being cut are of one shape, and the rectangle that it reaches.
  bool _edgesNearby = false;
  Rect _edgesAround;
};

}  // namespace engine
