#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace engine {

/// Triangles in an object's space.
struct Mesh {
  std::vector<Vec2> vertices;
  /// For each vertex, its place in the picture, as a fraction from the bottom left. Beyond 0 to 1 the picture repeats.
  /// May be empty for a mesh without a picture.
  std::vector<Vec2> uvs;
  /// Three indices each.
  std::vector<int> triangles;

  /// Throws when the lists do not agree.
  void Check() const;
};

/// Draws a mesh with a picture on it, or without one in its plain colour.
class MeshRenderer final : public Renderer {
 public:
  void Describe(Fields& fields) override;
  Rect Bounds() const override;
  void Draw(DrawList& list) override;

  const Mesh& GetMesh() const { return _mesh; }
  /// Throws when the mesh's lists do not agree.
  void SetMesh(Mesh mesh);
  const Asset<Picture>& GetPicture() const { return _picture; }
  void SetPicture(Asset<Picture> picture) { _picture = std::move(picture); }
  /// Is added to every uv, which scrolls the picture.
  Vec2 TileOffset() const { return _tileOffset; }
  void SetTileOffset(Vec2 offset) { _tileOffset = offset; }

 private:
  void Validate() const override { _mesh.Check(); }

  Asset<Picture> _picture;
  Mesh _mesh;
  Vec2 _tileOffset{0};
};

}  // namespace engine
