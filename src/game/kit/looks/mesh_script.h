#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Mordavian {

/// Ties each vertex of the mesh on its object to a marker, "p0", "p1" and so on, and pushes the markers away from the
/// camera in a wave, the last ones first.
class MeshScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("mat", _mat); }

 private:
  void Start() override;
  void Update() override;
  engine::Routine Wave();

  engine::Asset<engine::Picture> _mat;
  engine::Ref<engine::MeshRenderer> _renderer;
  std::vector<engine::Ref<engine::Object>> _markers;
};

}  // namespace Mordavian
