#pragma once

#include "engine/scene/template.h"

/// The home of the framework's services: an object that outlives every scene, and under it a canvas that is drawn over
/// everything else. Each is made when it is first needed, and again if it has been destroyed.
namespace QEL::ServiceContainer {

/// The canvas's place among the things that are drawn on the screen.
inline constexpr int kSortingOrder = 32766;

/// The object "ServiceContainer".
engine::Ref<engine::Object> Host();
/// Its child "ServiceCanvas".
engine::Ref<engine::Object> Canvas();
/// Whether the object is the host. Asking makes none.
bool IsHost(const engine::Ref<engine::Object>& object);

/// Adds a component to the host.
template <class T>
engine::Ref<T> AddComponent() {
  return Host()->Add<T>();
}

/// Adds a component to the canvas.
template <class T>
engine::Ref<T> AddComponentUI() {
  return Canvas()->Add<T>();
}

/// Makes an instance under the host.
engine::Ref<engine::Object> Instantiate(const engine::Asset<engine::Template>& original);
/// Makes an instance on the canvas: over the other service views, or with `placeFirst` under them.
engine::Ref<engine::Object> InstantiateUI(const engine::Asset<engine::Template>& original, bool placeFirst = false);

}  // namespace QEL::ServiceContainer
