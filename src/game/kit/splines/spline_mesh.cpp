/*
 * Builds a flat ribbon along a spline out of separate quads. RungAt finds the left and right edge
 * at one overall `t`, and GenerateMesh joins neighbouring rungs by two triangles and spreads the
 * picture over them. The result depends on the spline at that moment, so a later change shows
 * after the next Build.
 */
#include "game/kit/splines/spline_mesh.h"

#include <numeric>
#include <stdexcept>

namespace Game {

using namespace engine;

void SplineMesh::Describe(Fields& fields) {
  fields.Required("path", _path);
  fields.Optional("lineWidth", _lineWidth);
  fields.Optional("divisionsPerCurve", _divisionsPerCurve);
  fields.Optional("uvTiling", _uvTiling);
  fields.Optional("isRealTime", _isRealTime);
}

void SplineMesh::Validate() const {
  // DisplayMesh uses the renderer without a check of its own.
  if (!Get<MeshRenderer>()) throw std::invalid_argument("there is no MeshRenderer to show the ribbon");
  if (_divisionsPerCurve < 1 || _uvTiling <= 0) {
    throw std::invalid_argument("divisionsPerCurve and uvTiling must be above 0");
  }
}

void SplineMesh::Update() {
  if (_isRealTime) Build();
}

SplineMesh::Rung SplineMesh::RungAt(float t) const {
  const Vec2 middle = _path->GetPointInCurve(t);
  // The perpendicular's length varies along the spline, so it is normalised to keep the width
  // even. The whole ribbon is twice `_lineWidth` across.
  const Vec2 toRight = Normalized(_path->PerpendicularOfPoint(t)) * _lineWidth;
  return {middle - toRight, middle + toRight};
}

Mesh SplineMesh::GenerateMesh() const {
  // Two curves of 30 divisions make 60 quads and 360 vertices. Without curves the loop is skipped,
  // and the mesh stays empty.
  const int quads = _path->CurveCount() * _divisionsPerCurve;
  const float span = 1 / _uvTiling;
  Mesh mesh;
  for (int quad = 0; quad < quads; ++quad) {
    const Rung from = RungAt(static_cast<float>(quad) / static_cast<float>(quads));
    const Rung to = RungAt(static_cast<float>(quad + 1) / static_cast<float>(quads));
    // With a tiling of 4 the span is 0.25: quad 3 covers 0.75 to 1, and quad 4 starts again at 0.
    const float u = Repeat(span * static_cast<float>(quad), 1);
    // Quads share no vertices, because where `u` starts again one place on the ribbon needs two
    // values. The vertices are listed triangle by triangle, so the indices below simply count up.
    mesh.vertices.insert(mesh.vertices.end(), {from.left, to.left, to.right, to.right, from.right, from.left});
    mesh.uvs.insert(mesh.uvs.end(), {{u, 1}, {u + span, 1}, {u + span, 0}, {u + span, 0}, {u, 0}, {u, 1}});
  }
  mesh.triangles.resize(mesh.vertices.size());
  std::iota(mesh.triangles.begin(), mesh.triangles.end(), 0);
  return mesh;
}

}  // namespace Game
