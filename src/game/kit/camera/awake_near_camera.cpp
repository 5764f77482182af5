/*
 * Switches children on or off each frame by their distance along x from the main camera; without
 * one they stay as they are.
 */
#include "game/kit/camera/awake_near_camera.h"

#include <cmath>

#include "engine/render/camera.h"

namespace Game {

using namespace engine;

void AwakeNearCamera::Update() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Rect view = camera->View();
  const float middle = view.Centre().x;
  // A view 20 wide with a margin of 3 reaches 13 from the middle.
  const float range = _margin ? view.Size().x / 2 + *_margin : _range;
  for (const Ref<Object>& child : GetObject().Children()) {
    const bool near = std::abs(child->Position().x - middle) <= range;
    if (child->IsActiveSelf() != near) child->SetActive(near);
  }
}

}  // namespace Game
