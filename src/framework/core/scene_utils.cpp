/*
 * Looks up clip lengths, fades canvas groups frame by frame and rates the main camera's aspect
 * within a range.
 */
#include "framework/core/scene_utils.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "framework/core/utils.h"

namespace QEL::Utils {

using namespace engine;

float GetClipLength(const Animator& animator, std::string_view clipName) {
  if (animator.HasClip(clipName)) return animator.ClipLength(clipName);
  Log::Error("Animator [{}] have no clip with name: {}", animator.GetObject().Name(), clipName);
  return 0;
}

Routine FadeAction(Ref<CanvasGroup> group, float targetAlpha, float duration, Action callback, bool toggleObject) {
  constexpr float kNearly = 0.01f;
  targetAlpha = Clamp01(targetAlpha);
  if (toggleObject && targetAlpha > 1 - kNearly) group->GetObject().SetActive(true);
  // Sets the alpha at once, so the loop below finds nothing left to do and the callback comes
  // without a frame's wait.
  if (duration <= 0) group->SetAlpha(targetAlpha);

  // Taken once from the starting alpha: 0.25 to 1 in 1.5 seconds gives 0.5 a second.
  const float speed = CalcMultiplier(group->Alpha(), targetAlpha, duration);
  // The group is tested again after each wait, since it may be gone by then; the callback still
  // runs.
  while (group && group->Alpha() != targetAlpha) {
    group->SetAlpha(MoveTowards(group->Alpha(), targetAlpha, speed * Time::Delta(Clock::Real)));
    co_await NextFrame();
  }
  if (group && toggleObject && targetAlpha < kNearly) group->GetObject().SetActive(false);
  callback();
}

float GetAspectDelta(float minAspect, float maxAspect) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? InverseLerp(std::min(minAspect, maxAspect), std::max(minAspect, maxAspect), camera->Aspect()) : 0;
}

}  // namespace QEL::Utils
