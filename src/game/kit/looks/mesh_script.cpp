/*
 * Start makes one marker object per vertex and sets the wave going, which moves only the markers,
 * through tweens. Update then rebuilds the vertices from the markers in every frame. The markers'
 * order is the link between the two, since the marker at an index stands for the vertex at that
 * index.
 */
#include "game/kit/looks/mesh_script.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace Mordavian {

using namespace engine;

namespace {

constexpr float kWaveDelay = 0.2f;
constexpr int kBatch = 11;
constexpr float kBatchDelay = 0.1f;
constexpr float kPush = 4;
constexpr float kPushSeconds = 1;

}  // namespace

void MeshScript::Start() {
  _renderer = Get<MeshRenderer>();
  for (const Vec2& vertex : _renderer->GetMesh().vertices) {
    const Ref<Object> marker = Object::Create(fmt::format("p{}", _markers.size()));
    marker->SetPosition(vertex);
    _markers.push_back(marker);
  }
  if (_mat) _renderer->SetPicture(_mat);
  StartRoutine(Wave());
}

Routine MeshScript::Wave() {
  co_await Seconds(kWaveDelay);
  // Each pass starts one batch and the next follows 0.1 seconds later, while earlier pushes are
  // still running. With 25 markers the passes take 24 to 14, 13 to 3, and 2 to 0; the bound of -1
  // keeps the last pass from going below index 0.
  for (int last = static_cast<int>(_markers.size()) - 1; last > 0; last -= kBatch) {
    for (int i = last; i > std::max(last - kBatch, -1); --i) {
      DepthTo(_markers[i], kPush, kPushSeconds).SetRelative().SetEase(Ease::InOutQuad);
    }
    co_await Seconds(kBatchDelay);
  }
}

void MeshScript::Update() {
  if (!_renderer) return;
  // Works on a copy, so all of the mesh but its vertices is handed back as it was.
  Mesh mesh = _renderer->GetMesh();
  mesh.vertices.clear();
  for (const Ref<Object>& marker : _markers) mesh.vertices.push_back(marker->Position());
  _renderer->SetMesh(std::move(mesh));
}

}  // namespace Mordavian
