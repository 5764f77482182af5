/*
 * Gathers small behaviours that scenes attach to their objects: starting animations and music,
 * leaving for another scene, and fitting or moving the camera. Most of them look up what they need
 * as they start, act once or wait for one event, and do not know of each other. The exception is
 * the aspect class, a static value that every call of `CalculateAspect` overwrites, whether a
 * camera is being resized or another caller asks for the class.
 */
#include "games/slide-river/river-kit/scene_components.h"

#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/scene_loader_base.h"
#include "games/slide-river/river-kit/canvas_manager.h"

namespace DownhillAlongTheRiver {

void GoOn(QEL::Scenes scene) {
  // A second press while a scene is loading is dropped here.
  if (QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel()) return;
  QEL::SceneLoader::SwitchToScene(scene, -1);
}

using namespace engine;
using QEL::AudioController;

void SelectePlayAnimation::Start() {
  animator = Get<Animator>();
  animator->Play(animationName);
}

void SelectePlayAnimation::OnEnable() {
  // Does nothing until `Start` has found the animator; the first play is left to `Start`.
  if (animator) animator->Play(animationName);
}

void SlotActivator::Start() {
  const auto skeleton = Get<SkeletonAnimation>();
  if (!skeleton) return;
  for (const Data& each : _data) skeleton->SetAttachment(each.Slot, each.Attachment);
}

void SpineChangeSortingOrder::ChangeOrder(int order) {
  if (_mesh) _mesh->SetOrder(order);
}

void SkipScene::Start() {
  if (const auto canvas = CanvasManager::Instance()) canvas->SetSkipScene(NextScene);
}

void TimeLineWaiter::Start() { _timeline->OnStopped().Add({this, &TimeLineWaiter::Stopped}); }

void TimeLineWaiter::OnDestroy() {
  if (_timeline) _timeline->OnStopped().Remove({this, &TimeLineWaiter::Stopped});
}

void TimeLineWaiter::Stopped() { QEL::SceneLoader::SwitchToScene(NextScene, -1); }

// Every `Music` value needs an entry here, since `at` throws for a missing one.
BackgroundMusic::BackgroundMusic() : _data{{Music::LOOP_4, "Loop 4 song"}, {Music::LOOP_24, "Loop 24 song"}} {}

void BackgroundMusic::Start() { AudioController::PlayMusic(_data.at(Track), 0.5f, true); }

void BackgroundMusic::OnDestroy() {
  AudioController::StopSound(_data.at(Track));
  AudioController::Release(false);
}

// Cameras

AspectRatio CameraAspectResize::currAspect = AspectRatio::none;

// Scales up the size as the screen gets squarer, by slightly less than the full ratio to 16:9. For
// 4:3 that ratio is 1.778 / 1.333 = 1.333 and the factor 1.315, so a size of 5 becomes 6.575. A
// 5:3 screen keeps the default.
float CameraAspectResize::CurrentCameraSize(float defaultSize, float aspectRatio) {
  switch (CalculateAspect(aspectRatio)) {
    case AspectRatio::r16_10:
      return defaultSize * 1.1f;
    case AspectRatio::r3_2:
      return defaultSize * 1.158f;
    case AspectRatio::r4_3:
      return defaultSize * 1.315f;
    default:
      return defaultSize;
  }
}

AspectRatio CameraAspectResize::CalculateAspect(float aspectRatio) {
  // Tested from wide to square, so each branch relies on those above it. 1920 by 1080 gives 1.78
  // and stops here, 5:3 gives 1.67 and takes the second, and 1024 by 768 gives 1.33 and falls to
  // the last, as does anything narrower.
  if (aspectRatio >= 1.7f) {
    currAspect = AspectRatio::r16_9;
  } else if (aspectRatio > 1.6f) {
    currAspect = AspectRatio::r5_3;
  } else if (aspectRatio == 1.6f) {
    currAspect = AspectRatio::r16_10;
  } else if (aspectRatio >= 1.5f) {
    currAspect = AspectRatio::r3_2;
  } else {
    currAspect = AspectRatio::r4_3;
  }
  return currAspect;
}

AspectRatio CameraAspectResize::CurrentAspect() {
  if (currAspect == AspectRatio::none) {
    // Without a main camera the class stays `none`, and the next call tries again.
    if (const auto camera = Camera::Main()) CalculateAspect(camera->Aspect());
  }
  return currAspect;
}

void CameraAspectResize::Awake() {
  if (const auto camera = Get<Camera>()) camera->SetSize(CurrentCameraSize(camera->Size(), camera->Aspect()));
  Destroy(this);
}

void FollowSmoothCamera::Describe(Fields& fields) {
  fields.Optional("target", _target);
  fields.Optional("smoothSpeed", smoothSpeed);
  fields.Optional("offset", offset);
}

void FollowSmoothCamera::Awake() {
  _camera = Camera::Main();
  if (!_camera) _camera = Get<Camera>();
}

void FollowSmoothCamera::SetCameraPosition(Vec3 position) {
  // Dropped first, or the next `Update` would pull the camera away from the new place.
  _target = nullptr;
  Object& camera = _camera->GetObject();
  camera.SetPosition(Vec2(position));
  camera.SetDepth(position.z);
}

void FollowSmoothCamera::Update() {
  if (_target && _camera) StepCameraTowards(_camera->GetObject(), *_target, offset, smoothSpeed);
}

void StepCameraTowards(Object& camera, const Object& target, Vec3 offset, float share) {
  const Vec3 at(camera.Position(), camera.Depth());
  const Vec3 goal = Vec3(target.Position(), target.Depth()) + offset;
  // With the default share of 0.125, a camera 8 units off moves 1, then 0.875 of the 7 left, and
  // so slows as it nears. The clamp keeps it from overshooting. The share is per call and takes no
  // account of frame time.
  const Vec3 next = at + (goal - at) * std::clamp(share, 0.f, 1.f);
  camera.SetPosition(Vec2(next));
  camera.SetDepth(next.z);
}

}  // namespace DownhillAlongTheRiver
