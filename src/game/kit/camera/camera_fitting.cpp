#include "game/kit/camera/camera_fitting.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/device/screen.h"

namespace Game {

using namespace engine;

namespace {

constexpr float kVeryWideAspect = 2.3f;
constexpr float kWideAspect = 1.7f;
constexpr float kSquarishAspect = 1.3f;

}  // namespace

void CameraAspectResizer::Describe(Fields& fields) {
  fields.Optional("for21x9", _for21x9);
  fields.Optional("for16x9", _for16x9);
  fields.Optional("for4x3", _for4x3);
}

void CameraAspectResizer::Start() {
  _camera = Get<Camera>();
  if (!_camera) {
    Log::Error("[ERROR] CameraAspectResizer need Camera component !");
    return;
  }
  _defaultCameraSize = _camera->Size();
  Resize();
}

void CameraAspectResizer::Resize() {
  if (!_camera) return;
  const float aspect = _camera->Aspect();
  if (aspect > kVeryWideAspect) {
    Choose("21x9", _for21x9);
  } else if (aspect > kWideAspect) {
    Choose("16x9", _for16x9);
  } else if (aspect > kSquarishAspect) {
    Choose("4x3", _for4x3);
  }
}

void CameraAspectResizer::Choose(std::string_view shape, float size) {
  Log::Info("[x] Camera aspect ratio: [{}]", shape);
  _camera->SetSize(size > 0 ? size : _defaultCameraSize);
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
