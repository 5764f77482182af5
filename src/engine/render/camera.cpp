/*
 * Keeps the awake cameras in a roster and maps between world and screen points by each one's
 * position, rotation and size. `FromScreen` and `ToScreen` are built afresh on each call and undo
 * one another while the size is not 0, so a change to one needs its match in the other. The view
 * rectangle and the point conversions go through these two.
 */
#include "engine/render/camera.h"

#include "engine/core/global.h"
#include "engine/core/roster.h"
#include "engine/core/stable_sort.h"
#include "engine/device/screen.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

constexpr int kLayerCount = 32;

struct AwakeCameras : Roster<Camera> {};

bool IsOn(const Camera& camera) { return camera.IsEnabled() && camera.GetObject().IsActiveInHierarchy(); }

bool IsTaggedMain(const Ref<Camera>& camera) { return camera->GetObject().Tag() == "MainCamera"; }

}  // namespace

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Ref<Camera>> cameras;
  Global<AwakeCameras>().ForEach([&](Camera& camera) {
    if (IsOn(camera)) cameras.emplace_back(camera);
  });
  StableSort(cameras, [](const Ref<Camera>& each) { return each->Depth(); });
  return cameras;
}

Ref<Camera> Camera::Main() {
  std::vector<Ref<Camera>> cameras = All();
  if (cameras.empty()) {
    // One who asks in `Awake` may wake before the scene's camera does.
    cameras = Stage::FindAll<Camera>();
    // Unlike in `All`, only the component's own switch is tested here, and nothing is sorted by
    // depth.
    std::erase_if(cameras, [](const Ref<Camera>& camera) { return !camera->IsEnabled(); });
  }
  const auto tagged = std::ranges::find_if(cameras, IsTaggedMain);
  return tagged != cameras.end() ? *tagged : cameras.empty() ? nullptr : cameras.front();
}

void Camera::Describe(Fields& fields) {
  fields.Optional("size", _size);
  fields.Optional("background", _background);
  fields.Optional("depth", _depth);
  fields.Optional("layers", _layers);
}

void Camera::Validate() const {
  if (_size <= 0) throw std::runtime_error("a camera's size must be above 0");
  // `LayerMask` shifts a 32-bit 1 by each layer, which is undefined outside 0 to 31.
  if (_layers && std::ranges::any_of(*_layers, [](int layer) { return layer < 0 || layer >= kLayerCount; })) {
    throw std::runtime_error("a layer is from 0 to 31");
  }
}

void Camera::Awake() { Global<AwakeCameras>().Add(this); }

float Camera::Aspect() const { return Screen::Aspect(); }

uint32_t Camera::LayerMask() const {
  // No list shows every layer, an empty list none; layers 0 and 3 give 9.
  if (!_layers) return ~0U;
  uint32_t mask = 0;
  for (const int layer : *_layers) mask |= 1U << layer;
  return mask;
}

Affine Camera::FromScreen() const {
  // Twice the size spans the screen's height: at size 5 and 1000 pixels, one pixel is 0.01 units.
  const Vec2 unitsPerPixel(2 * _size / Screen::Size().y);
  return Affine::Of(GetObject().Position(), GetObject().Rotation(), unitsPerPixel) *
         Affine{.origin = -Screen::Size() / 2.f};
}

Affine Camera::ToScreen() const {
  // At size 0 every point lands on the screen's centre, instead of a division by zero.
  const Vec2 pixelsPerUnit(_size == 0 ? 0 : Screen::Size().y / (2 * _size));
  return Affine::Of(Screen::Size() / 2.f, -GetObject().Rotation(), pixelsPerUnit) *
         Affine{.origin = -GetObject().Position()};
}

Rect Camera::View() const { return FromScreen().Bounds({Vec2(0), Screen::Size()}); }

Vec2 Camera::ScreenToWorld(Vec2 point) const { return FromScreen() * point; }

Vec2 Camera::WorldToViewport(Vec2 point) const { return WorldToScreen(point) / Screen::Size(); }

Vec2 Camera::ViewportToWorld(Vec2 point) const { return ScreenToWorld(point * Screen::Size()); }

}  // namespace engine
