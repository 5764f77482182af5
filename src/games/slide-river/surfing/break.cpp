/*
 * Each tap that counts speeds up a gauge, and a full gauge ends the scene. A tap raises the spin
 * speed, starts the fill moving towards it and restarts the countdown after which the speed drains
 * away. The gauge watches its displayed fill every frame and raises its event once, which the
 * scene takes as its cue to stop following the speed, play the ending and switch scenes after a
 * delay. Taps count only once the intro line has stopped. Until the end, the spin speed also
 * drives the surfer's animation and the particle rates.
 */
#include "games/slide-river/surfing/break.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/tutorial_script.h"

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kFillSeconds = 0.2f;
constexpr float kRunDownShare = 10;  ///< a frame of running down takes this share of a step
// Child positions counted from 0, so the gauge's children must keep their order.
constexpr int kPropeller = 1;
constexpr int kFillImage = 2;

}  // namespace

// The gauge

void SpeedometerMinigame10::Describe(Fields& fields) {
  fields.Optional("maxSpinSpeed", maxSpinSpeed);
  fields.Optional("spinSpeedDelta", spinSpeedDelta);
  fields.Action("SpeedUp", this, &SpeedometerMinigame10::SpeedUp);
  fields.Action("SetFillAmount", this, &SpeedometerMinigame10::SetFillAmount);
}

void SpeedometerMinigame10::Validate() const {
  // The full speed is the divisor for both the fill and the propeller, so it must not be 0.
  if (maxSpinSpeed <= 0 || spinSpeedDelta <= 0) throw std::runtime_error("the gauge's speeds must be above 0");
  const Object& gauge = GetObject();
  // The child count is tested first, so that the two lookups after it ask only for children that
  // exist. Awake then takes both components without checking.
  if (gauge.ChildCount() <= kFillImage || !gauge.Child(kPropeller)->Get<Animator>() ||
      !gauge.Child(kFillImage)->Get<Image>()) {
    throw std::runtime_error("the gauge's second child needs an Animator, and its third an Image");
  }
}

void SpeedometerMinigame10::Awake() {
  screwAnimator = GetObject().Child(kPropeller)->Get<Animator>();
  speedImage = GetObject().Child(kFillImage)->Get<Image>();
}

// Capped at the full speed: with a maximum of 100 and a step of 20, a tap at 90 gives 100.
void SpeedometerMinigame10::SpeedUp() { spinSpeed = std::min(maxSpinSpeed, spinSpeed + spinSpeedDelta); }

void SpeedometerMinigame10::SetFillAmount() { FillTo(speedImage, spinSpeed / maxSpinSpeed, kFillSeconds); }

Routine SpeedometerMinigame10::SpeedDown(float delay) { return RunDown(this, delay); }

// Static, with the gauge held as a Ref rather than through this, so the routine can test after
// each wait whether the gauge still exists.
Routine SpeedometerMinigame10::RunDown(Ref<SpeedometerMinigame10> gauge, float delay) {
  co_await Seconds(delay);
  if (!gauge) co_return;
  // A fill tween still under way would write over the amounts set below.
  Tweens::Of(gauge->speedImage).Kill();
  // Counts in frames, not seconds, and stops at one step, from where the speed drops straight to
  // 0. With a maximum of 100 and a step of 20, it loses 2 a frame from 100 down to 20, which takes
  // 40 frames. With the default step of 100 the loop never runs, and the gauge empties as soon as
  // the delay is over.
  while (gauge && gauge->spinSpeed > gauge->spinSpeedDelta) {
    gauge->spinSpeed -= gauge->spinSpeedDelta / kRunDownShare;
    gauge->speedImage->SetFillAmount(gauge->spinSpeed / gauge->maxSpinSpeed);
    co_await NextFrame();
  }
  if (!gauge) co_return;
  gauge->spinSpeed = 0;
  gauge->speedImage->SetFillAmount(0);
}

void SpeedometerMinigame10::Update() {
  screwAnimator->SetSpeed(spinSpeed / maxSpinSpeed);
  // Tests the fill on show, not the speed, so the event waits for the tween to get there even when
  // the speed is already at its maximum. The flag is never cleared, so a gauge that runs down and
  // fills again stays silent.
  if (speedImage->FillAmount() >= kFull && !maxSpeedReached) {
    maxSpeedReached = true;
    _onReachedMaxSpeed.Raise();
  }
}

namespace SurfingInPool {

namespace {

constexpr float kRiverVolume = 0.5f;
constexpr float kSlowestSurfer = 0.1f;
constexpr float kSurferPerSpeed = 0.01f;
constexpr float kBeforeTheRun = 2;
constexpr char kIntroLine[] = "mn_vk-82";
constexpr char kFirstTapLine[] = "mn_vk-83";
constexpr int kFingerOrder = 30;
constexpr char kFingerLayer[] = "UI";

/// The surfer barely moves when still, and at its own pace from a spin of 10 on.
void PaceSurfer(SkeletonAnimation& skeleton, float scale) {
  skeleton.SetTimeScale(skeleton.TimeScale() < kSlowestSurfer ? kSlowestSurfer : scale);
}

}  // namespace

void ParticleEmissionChanger::Describe(Fields& fields) { fields.Optional("multiplier", multiplier); }

void ParticleEmissionChanger::Awake() { _system = Get<ParticleSystem>(); }

void ParticleEmissionChanger::SetEmissionRate(float value) {
  // With a multiplier of 0.5, a spin speed of 40 gives a rate of 20.
  if (_system) _system->SetRate(multiplier * value);
}

void Scene16minigame10::Describe(Fields& fields) {
  // These three are used without a null check, hence required; the wave and spray references are
  // tested before each use.
  fields.Required("actor", actor);
  fields.Required("slider", slider);
  fields.Required("speedometer", speedometer);
  fields.Optional("waitForTapTime", waitForTapTime);
  fields.Optional("waves1", waves1);
  fields.Optional("waves2", waves2);
  fields.Optional("spray1", spray1);
  fields.Optional("spray2", spray2);
  fields.Optional("waves3", waves3);
  fields.Action("EndScene", this, &Scene16minigame10::EndScene);
  fields.Action("GoToMinigame9", this, &Scene16minigame10::GoToMinigame9);
  fields.Action("ResetProgress", this, &Scene16minigame10::ResetProgress);
}

void Scene16minigame10::Validate() const {
  if (waitForTapTime < 0) throw std::runtime_error("'waitForTapTime' cannot be below 0");
}

void Scene16minigame10::OnEnable() {
  Gestures::OnTouchStart().Add({this, &Scene16minigame10::OnTouchStart});
  speedometer->OnReachedMaxSpeed().Add({this, &Scene16minigame10::EndScene});
}

void Scene16minigame10::OnDisable() {
  // Mirrors OnEnable: each Remove names the same object and method as its Add, so a disabled scene
  // gets neither taps nor the gauge's event.
  Gestures::OnTouchStart().Remove({this, &Scene16minigame10::OnTouchStart});
  speedometer->OnReachedMaxSpeed().Remove({this, &Scene16minigame10::EndScene});
}

void Scene16minigame10::Start() {
  if (const auto data = Game::DataScript::Instance()) data->ChangeBackgroundMusic();
  AudioController::PlaySound("river", AudioController::FX, kRiverVolume, true);
  // Taps are ignored until this line stops, which is also when the hint appears.
  AudioController::PlaySound(kIntroLine, AudioController::VOICE).OnStop({this, [this] {
                                                                           validGame = true;
                                                                           ShowTapHint();
                                                                         }});
  const auto data = Game::DataScript::Instance();
  // Shows the stored progress, or 0 when there is no data object.
  slider->SetValue(data ? data->Minigame9Progress() : 0);
}

void Scene16minigame10::ShowTapHint() {
  // The finger taps on the fan until the first tap counts, so that a child sees what the taps do.
  if (const auto finger = Game::TutorialScript::Instance(); finger && tapCount == 0 && !minigameEnd) {
    finger->Tap(speedometer->GetObject().Position(), kFingerOrder, 0, kFingerLayer);
  }
}

void Scene16minigame10::OnTouchStart(const Touch& /*touch*/) {
  if (!validGame) return;
  if (++tapCount == 1) {
    AudioController::PlaySound(kFirstTapLine);
    Game::TutorialScript::HideInstance();
  }
  // The speed goes up first because the fill takes its target from it.
  speedometer->SpeedUp();
  speedometer->SetFillAmount();
  // The previous countdown has to go before a new one starts, or both would drain the speed
  // together. Tapping again within waitForTapTime therefore keeps the speed from falling.
  SpeedometerSpeedDown.Stop();
  SpeedometerSpeedDown = StartRoutine(speedometer->SpeedDown(waitForTapTime));
}

void Scene16minigame10::Update() {
  // From the end on, the surfer's pace and the particle rates belong to EndScene, and following
  // the speed here would overwrite them.
  if (minigameEnd) return;
  const float speed = speedometer->SpinSpeed();
  PaceSurfer(*actor->Skeleton(), speed * kSurferPerSpeed);
  for (const Ref<ParticleEmissionChanger>& particles : {waves1, waves2, spray1, spray2}) {
    // Each changer gets the raw spin speed and applies its own multiplier.
    if (particles) particles->SetEmissionRate(speed);
  }
}

void Scene16minigame10::EndScene() {
  // Set first, so that Update leaves alone what follows.
  minigameEnd = true;
  PaceSurfer(*actor->Skeleton(), 1);
  actor->SplashUp();
  for (const Ref<ParticleEmissionChanger>& particles : {spray2, waves1, waves2}) {
    if (particles && particles->System()) particles->System()->Stop();
  }
  if (waves3) waves3->Play();
  // Leaves the splash and the last waves two seconds on screen before the switch.
  CallAfter(kBeforeTheRun, {this, &Scene16minigame10::GoToMinigame9});
}

void Scene16minigame10::GoToMinigame9() {
  if (QEL::SceneLoaderBase::IsLoadingLevel()) return;  // the child is leaving already
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::SurfingInPool);
}

void Scene16minigame10::ResetProgress() {
  // Clears the stored value only; the slider reads it in Start and keeps what it shows until then.
  if (const auto data = Game::DataScript::Instance()) data->SetMinigame9Progress(0);
}

}  // namespace SurfingInPool
