/*
 * Runs three kinds of scenery. The child loops through callbacks: Hide picks a skin and plays Idle
 * once, the end of that clip shows the particle, and a delayed call leads back to Hide. The palm
 * starts its clip at a random frame. The doors turn trigger contacts into animator triggers, and
 * _isClosing sees to it that Open is sent only once until they shut again.
 */
#include "game/kit/ambience/props.h"

#include "engine/engine.h"
#include "game/kit/helpers/skeleton_utils.h"

using namespace engine;

namespace Game::Ambience {
namespace {

constexpr float kSparkleSeconds = 2;
constexpr float kClosingDelay = 0.2f;

}  // namespace

void KidController::Describe(Fields& fields) {
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Required("particle", _particle);
  fields.Optional("skin", _skin);
}

void KidController::Validate() const {
  // Hide picks from this list, so an empty one has to be refused here.
  RequireSkins(*_skeletonAnimation, _skin);
  _skeletonAnimation->RequireClips({"Idle"});
}

void KidController::Start() {
  _skeletonAnimation->OnComplete().Add({this, &KidController::OnComplete});
  Hide();
}

void KidController::OnComplete(std::string_view clip) {
  if (clip != "Idle") return;
  _particle->SetActive(true);
  CallAfter(kSparkleSeconds, {this, &KidController::Hide});
}

void KidController::Hide() {
  _particle->SetActive(false);
  _skeletonAnimation->SetSkin(Random().Pick(_skin));
  _skeletonAnimation->SetAnimation(0, "Idle", false);
}

void PalmaScript::Describe(Fields& fields) {
  fields.Required("skeletonAnimation", _skeletonAnimation);
  fields.Required("animation", _animation);
}

void PalmaScript::Start() { Mordavian::Utils::SetAnimationAtRandomFrame(*_skeletonAnimation, 0, _animation, true); }

void AutoOpenDoors::OnTriggerEnter(Collider&) {
  // The flag starts true, so the first visitor opens the doors; a second one finds it false and
  // sends nothing.
  if (std::exchange(_isClosing, false)) _doors->SetTrigger("Open");
}

// When one of two visitors leaves, the next contact of the other cancels the pending close.
void AutoOpenDoors::OnTriggerStay(Collider&) { CancelCalls({this, &AutoOpenDoors::Close}); }

void AutoOpenDoors::OnTriggerExit(Collider&) {
  const Action close(this, &AutoOpenDoors::Close);
  if (!IsCallScheduled(close)) CallAfter(kClosingDelay, close);
}

// Put away with their object, the doors' animator comes back shut; so must they, or no one could open them again.
void AutoOpenDoors::OnDisable() {
  if (GetObject().IsActiveInHierarchy()) return;
  _isClosing = true;
  CancelCalls({this, &AutoOpenDoors::Close});
}

void AutoOpenDoors::Close() {
  _isClosing = true;
  _doors->SetTrigger("Close");
}

}  // namespace Game::Ambience
