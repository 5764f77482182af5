/*
 * Turns the camera's position and size into world bounds, and converts points with it. View and
 * the conversions look the camera up at each call, so they follow a change of camera.
 */
#include "framework/ui/get_screen.h"

#include "engine/engine.h"

namespace QEL::GetScreen {

using namespace engine;

namespace {

// Size is half the height: 5 with an aspect of 2 gives a half view of 10 by 5, so 20 by 10 is
// seen.
Vec2 HalfView(const Camera& camera) { return {camera.Size() * camera.Aspect(), camera.Size()}; }

}  // namespace

Ref<Camera> FindCamera() {
  const Ref<Camera> main = Camera::Main();
  if (!main || main->GetObject().Tag() == "MainCamera") return main;
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->GetObject().Name() == "Main Camera") return camera;
  }
  return main;
}

Vec2 MinWorld(const Camera& camera) { return camera.GetObject().Position() - HalfView(camera); }

Vec2 MaxWorld(const Camera& camera) { return camera.GetObject().Position() + HalfView(camera); }

Rect View() {
  const Ref<Camera> camera = FindCamera();
  return camera ? Rect{MinWorld(*camera), MaxWorld(*camera)} : Rect();
}

Vec2 ScreenToWorldPoint(Vec2 point) {
  const Ref<Camera> camera = FindCamera();
  return camera ? camera->ScreenToWorld(point) : Vec2(0);
}

Vec2 WorldToScreenPoint(Vec2 point) {
  const Ref<Camera> camera = FindCamera();
  return camera ? camera->WorldToScreen(point) : Vec2(0);
}

}  // namespace QEL::GetScreen
