/*
 * Makes the host and the canvas on demand and keeps both in one global State. What is placed
 * through Instantiate or InstantiateUI goes under one of them, so it outlives scene changes
 * together with the host.
 */
#include "framework/ui/service_container.h"

#include "framework/ui/canvas_constructor.h"

namespace QEL::ServiceContainer {

using namespace engine;

namespace {

struct State {
  Ref<Object> host;
  Ref<Object> canvas;
};

}  // namespace

Ref<Object> Host() {
  // A reference into State, so the assignment below is what later calls find.
  Ref<Object>& host = Global<State>().host;
  if (!host) {
    host = Object::Create("ServiceContainer");
    host->KeepAcrossScenes();
  }
  return host;
}

Ref<Object> Canvas() {
  Ref<Object>& canvas = Global<State>().canvas;
  if (!canvas) {
    canvas = CanvasConstructor::CreateCanvas("ServiceCanvas", CanvasMode::Overlay, kSortingOrder)->GetObject();
    canvas->SetParent(Host(), Keep::LocalPose);
  }
  return canvas;
}

// The first test keeps a null object from matching a host that does not exist.
bool IsHost(const Ref<Object>& object) { return object && object == Global<State>().host; }

Ref<Object> Instantiate(const Asset<Template>& original) { return engine::Instantiate(original, {.parent = Host()}); }

Ref<Object> InstantiateUI(const Asset<Template>& original, bool placeFirst) {
  const Ref<Object> instance = engine::Instantiate(original, {.parent = Canvas()});
  if (placeFirst) instance->SetSiblingIndex(0);
  return instance;
}

}  // namespace QEL::ServiceContainer
