#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

/// Cuts a convex polygon down to where `inside`, a linear measure of a vertex, is not negative.
/// `spare` is working space, so that cutting many polygons allocates nothing.
template <class Measure>
void ClipPolygon(std::vector<Vertex>& polygon, std::vector<Vertex>& spare, Measure inside) {
  // Most polygons that are cut at all lie wholly on the kept side of most of the lines.
  if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return inside(vertex) >= 0; })) return;
  spare.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float here = inside(from);
    const float there = inside(to);
    if (here >= 0) spare.push_back(from);
    if ((here >= 0) == (there >= 0)) continue;
    const float t = here / (here - there);
    spare.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  polygon.swap(spare);
}

/// Cuts a convex polygon in two where `measure`, a linear measure of a vertex, is 0: `polygon` keeps what is not
/// negative, and `other` is what is not positive. The corners along the cut are the same on both.
template <class Measure>
void SplitPolygon(std::vector<Vertex>& polygon, std::vector<Vertex>& other, std::vector<Vertex>& spare,
                  Measure measure) {
  spare.clear();
  other.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float here = measure(from);
    const float there = measure(to);
    if (here >= 0) spare.push_back(from);
    if (here <= 0) other.push_back(from);
    if ((here < 0 && there > 0) || (here > 0 && there < 0)) {
      const float t = here / (here - there);
      const Vertex crossing{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                            Lerp(from.color, to.color, t)};
      spare.push_back(crossing);
      other.push_back(crossing);
    }
  }
  polygon.swap(spare);
}

}  // namespace engine
