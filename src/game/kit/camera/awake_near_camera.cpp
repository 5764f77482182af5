#include "game/kit/camera/awake_near_camera.h"

#include <cmath>

#include "engine/render/camera.h"

namespace Game {

using namespace engine;

void AwakeNearCamera::Update() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const float middle = camera->GetObject().Position().x;
  for (const Ref<Object>& child : GetObject().Children()) {
    const bool near = std::abs(child->Position().x - middle) <= _range;
    if (child->IsActiveSelf() != near) child->SetActive(near);
  }
}

}  // namespace Game
