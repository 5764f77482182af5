/*
 * Checks that a mesh's lists agree and draws its triangles through the object's transform. SetMesh
 * and Validate both run the same Check, because Draw pairs uvs with vertices by index and does not
 * test them again.
 */
#include "engine/render/mesh_renderer.h"

namespace engine {

void Mesh::Check() const {
  if (!uvs.empty() && uvs.size() != vertices.size()) throw std::invalid_argument("a mesh needs one uv for each vertex");
  if (triangles.size() % 3 != 0) throw std::invalid_argument("a mesh needs three indices for each triangle");
  if (std::ranges::any_of(triangles, [this](int index) { return index < 0 || index >= std::ssize(vertices); })) {
    throw std::invalid_argument("a triangle names a vertex that is not there");
  }
}

void MeshRenderer::Describe(Fields& fields) {
  fields.Optional("picture", _picture);
  fields.Optional("vertices", _mesh.vertices);
  fields.Optional("uvs", _mesh.uvs);
  fields.Optional("triangles", _mesh.triangles);
  fields.Optional("tileOffset", _tileOffset);
  Renderer::Describe(fields);
}

void MeshRenderer::SetMesh(Mesh mesh) {
  // Comes before the move, so that a mesh which throws leaves the old one in place.
  mesh.Check();
  _mesh = std::move(mesh);
}

Rect MeshRenderer::Bounds() const { return GetObject().ToWorld().Bounds(BoundsOf(_mesh.vertices)); }

void MeshRenderer::Draw(DrawList& list) {
  std::vector<Vertex> vertices(_mesh.vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    // Only the fraction of the offset is added: -0.25 becomes 0.75. Whole repeats look alike, and
    // small uvs keep their precision however long the picture scrolls.
    vertices[i] = {_mesh.vertices[i], (_mesh.uvs.empty() ? Vec2(0) : _mesh.uvs[i]) + glm::fract(_tileOffset)};
  }
  if (_picture) {
    list.RepeatingTriangles(*_picture, GetObject().ToWorld(), vertices, _mesh.triangles);
  } else {
    list.Triangles(nullptr, GetObject().ToWorld(), vertices, _mesh.triangles);
  }
}

}  // namespace engine
