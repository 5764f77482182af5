#pragma once

#include <algorithm>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

namespace detail {

/// Keeps in `polygon` what is not negative by the measure, and puts in `other`, if given, what is not positive. A
/// corner on the line goes to both, and each crossing is the same corner on both.
template <class Measure>
void CutPolygon(std::vector<Vertex>& polygon, std::vector<Vertex>* other, std::vector<Vertex>& spare, Measure measure) {
  spare.clear();
  if (other) other->clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    const float here = measure(from);
    const float there = measure(to);
    if (here >= 0) spare.push_back(from);
    if (other && here <= 0) other->push_back(from);
    if ((here < 0 && there > 0) || (here > 0 && there < 0)) {
      const float t = here / (here - there);
      spare.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
      if (other) other->push_back(spare.back());
    }
  }
  polygon.swap(spare);
}

}  // namespace detail

/// Cuts a convex polygon down to where `inside`, a linear measure of a vertex, is not negative.
/// `spare` is working space, so that cutting many polygons allocates nothing.
template <class Measure>
void ClipPolygon(std::vector<Vertex>& polygon, std::vector<Vertex>& spare, Measure inside) {
  // Most polygons that are cut at all lie wholly on the kept side of most of the lines.
  if (std::ranges::all_of(polygon, [&](const Vertex& vertex) { return inside(vertex) >= 0; })) return;
  detail::CutPolygon(polygon, nullptr, spare, inside);
}

/// Cuts a convex polygon in two where `measure`, a linear measure of a vertex, is 0: `polygon` keeps what is not
/// negative, and `other` is what is not positive.
template <class Measure>
void SplitPolygon(std::vector<Vertex>& polygon, std::vector<Vertex>& other, std::vector<Vertex>& spare,
                  Measure measure) {
  detail::CutPolygon(polygon, &other, spare, measure);
}

}  // namespace engine
