/*
 * Sets a camera's size, which is half the height of its view, by the screen's shape, by a sprite's
 * bounds or from another camera. The resizer remembers the size the camera began with and its own
 * last choice: the first stands in for sizes left at 0, the second tells FollowWindow whether a
 * new shape calls for a change.
 */
#include "game/kit/camera/camera_fitting.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/screen.h"
#include "game/kit/camera/screen_shape.h"

namespace Game {

using namespace engine;

namespace {

constexpr float kVeryWideAspect = 2.3f;
constexpr float kSquarishAspect = 1.3f;
constexpr float kFourByThree = 4.f / 3;

}  // namespace

void CameraAspectResizer::Describe(Fields& fields) {
  fields.Optional("for21x9", _for21x9);
  fields.Optional("for16x9", _for16x9);
  fields.Optional("for4x3", _for4x3);
  fields.Optional("followsWindow", _followsWindow);
  fields.Optional("keepsWidthWhenSquarer", _keepsWidthWhenSquarer);
}

void CameraAspectResizer::Start() {
  _camera = Get<Camera>();
  if (!_camera) {
    Log::Error("[ERROR] CameraAspectResizer need Camera component !");
    return;
  }
  // Must come before Resize, which changes the camera: later choices still fall back to the size
  // it began with.
  _chosenSize = _defaultCameraSize = _camera->Size();
  Resize();
  if (_followsWindow) Screen::OnResized().Add({this, &CameraAspectResizer::FollowWindow});
}

void CameraAspectResizer::Resize() {
  // Resize is public, so it may be called before Start has found the camera.
  const std::optional<Fit> fit = _camera ? FitFor(_camera->Aspect()) : std::nullopt;
  if (!fit) return;
  Log::Info("[x] Camera aspect ratio: [{}]", fit->shape);
  _chosenSize = fit->size;
  _camera->SetSize(_chosenSize);
}

// A game may have zoomed meanwhile, so the camera is left alone unless the new shape asks for another size.
void CameraAspectResizer::FollowWindow() {
  const std::optional<Fit> fit = FitFor(Screen::Aspect());
  if (fit && fit->size != _chosenSize) Resize();
}

std::optional<CameraAspectResizer::Fit> CameraAspectResizer::FitFor(float aspect) const {
  const auto orOwn = [this](float size) { return size > 0 ? size : _defaultCameraSize; };
  // Tested from wide to narrow: 20:9 (2.22) lands in 16x9, and 16:10 (1.6) in 4x3.
  if (aspect > kVeryWideAspect) return Fit{"21x9", orOwn(_for21x9)};
  if (aspect > kWideAspect) return Fit{"16x9", orOwn(_for16x9)};
  if (aspect > kSquarishAspect) return Fit{"4x3", orOwn(_for4x3)};
  // At 5:4 a size of 5 becomes 5 * 1.333 / 1.25 = 5.33, and half the width stays 6.67.
  if (_keepsWidthWhenSquarer && aspect > 0) return Fit{"5x4", orOwn(_for4x3) * kFourByThree / aspect};
  return std::nullopt;
}

void CameraFitSprite::Describe(Fields& fields) {
  fields.Required("spriteRenderer", _spriteRenderer);
  fields.Optional("fitType", _fitType);
}

void CameraFitSprite::FitSprite() {
  const Vec2 sprite = _spriteRenderer->Bounds().Size();
  const float toHeight = sprite.y / 2;
  const float toWidth = sprite.x / Screen::Aspect() / 2;
  const Ref<Camera> camera = Get<Camera>();
  switch (_fitType) {
    case FitType::Full:
      // The smaller size keeps the view inside the sprite: 16 by 10 at aspect 2 gives 4 and 5, and
      // 4 shows 16 by 8.
      return camera->SetSize(std::min(toWidth, toHeight));
    case FitType::Horizontal:
      return camera->SetSize(toWidth);
    case FitType::Vertical:
      return camera->SetSize(toHeight);
  }
}

void CameraParametersCopier::Start() {
  GetObject().SetPosition(_referenceCamera->GetObject().Position());
  GetObject().SetDepth(_referenceCamera->GetObject().Depth());
  Get<Camera>()->SetSize(_referenceCamera->Size());
}

}  // namespace Game
