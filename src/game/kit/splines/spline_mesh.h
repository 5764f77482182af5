#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/kit/splines/cubic_bezier_spline.h"

namespace Game {

/// Gives the `MeshRenderer` on its object a ribbon that follows a spline, with the picture repeating along it.
/// The ribbon lies in the spline's own space, so put the two on one object.
class SplineMesh final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Happens by itself at the start, and with `isRealTime` in every frame.
  void Build() { DisplayMesh(GenerateMesh()); }
  engine::Mesh GenerateMesh() const;
  void DisplayMesh(engine::Mesh mesh) { Get<engine::MeshRenderer>()->SetMesh(std::move(mesh)); }

 private:
  /// The ribbon's two sides at one place, as seen along the way.
  struct Rung {
    engine::Vec2 left;
    engine::Vec2 right;
  };

  void Validate() const override;
  void Start() override { Build(); }
  void Update() override;
  Rung RungAt(float t) const;

  engine::Ref<CubicBezierSpline> _path;
  float _lineWidth = 0.1f;  ///< from the spline to either side
  int _divisionsPerCurve = Spline::kDivisionsPerCurve;
  float _uvTiling = 1;  ///< the divisions that one picture spans
  bool _isRealTime = false;
};

}  // namespace Game
