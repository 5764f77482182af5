#pragma once

#include "engine/render/camera.h"

/// What the scene's camera shows, in world units. Without a camera, every answer is zero.
namespace QEL::GetScreen {

/// The camera tagged as the main one, else the one named "Main Camera", else the first. May be empty.
engine::Ref<engine::Camera> FindCamera();

/// The lower left and the upper right corner of a camera's view.
engine::Vec2 MinWorld(const engine::Camera& camera);
engine::Vec2 MaxWorld(const engine::Camera& camera);

engine::Rect View();
inline float Left() { return View().min.x; }
inline float Right() { return View().max.x; }
inline float Bottom() { return View().min.y; }
inline float Top() { return View().max.y; }
inline float Width() { return View().Size().x; }
inline float Height() { return View().Size().y; }

engine::Vec2 ScreenToWorldPoint(engine::Vec2 point);
engine::Vec2 WorldToScreenPoint(engine::Vec2 point);

}  // namespace QEL::GetScreen
