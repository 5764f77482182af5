/*
 * Runs a lifeguard as two alternating routines: `Idle` loops clips on the pontoon, and
 * `AnswerCalls` stops it and works through the queue that `GoSave` fills. For each call still
 * worth answering it plays the jump, whose take-off event starts the move into the water, and then
 * awaits `Saving` and `EndMove`. Since the child may rescue a swimmer in the meantime, `NeedsHelp`
 * is asked both before setting out and on arrival.
 */
#include "games/slide-river/rescue-tower/lifesaver.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/kit/helpers/skeleton_utils.h"
#include "games/slide-river/rescue-tower/resque_tower_controller.h"

namespace ResqueTower {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr Vec2 kFacingOut{0.55f, 0.55f};
constexpr Vec2 kFacingHome{-0.55f, 0.55f};

constexpr float kJumpSeconds = 1;
constexpr float kSwimSeconds = 3;
/// The end of the way back is a hop out of the water.
constexpr float kHopSeconds = 0.7f;
constexpr float kHopHeight = 1;
constexpr float kBubblesDelay = 0.1f;
constexpr float kWatchSeconds = 0.05f;
constexpr float kReadyWatchSeconds = 0.1f;
constexpr float kSlideBackSeconds = 0.5f;

constexpr char kJump[] = "RescueTowerJumpForLifesaver";
constexpr char kSwim[] = "RescueTowerSwimming";
constexpr char kHopOut[] = "lifeguard-hop-out";
constexpr char kTakeOff[] = "Jump";
constexpr char kRingPaw[] = "WeaponR";
constexpr char kRing[] = "lifebuoy";

constexpr char kWhistleSound[] = "sfx_whistle";
constexpr char kSplashSound[] = "splash";
constexpr char kHandOverSound[] = "water_landing";

/// The lifeguards take the two uniforms in turn.
struct Uniforms {
  bool isBoy = true;
};

}  // namespace

void Lifesaver::Describe(Fields& fields) {
  AnimalScript::Describe(fields);
  fields.Required("waterSplash", m_WaterSplash);
  fields.Optional("animations", m_Animations);
  fields.Optional("distanceToTarget", _distanceToTarget);
  fields.Optional("isReady", isReady);
  fields.Action("Prepare", this, &Lifesaver::Prepare);
}

void Lifesaver::Validate() const {
  if (m_Animations.empty()) throw std::runtime_error("a lifeguard needs an idle animation");
  character->RequireClips(m_Animations);
  character->RequireClips({kSwim, kHopOut});
  // The move into the water starts from this event; without it the clip would play on the spot.
  character->RequireEvents(kJump, {kTakeOff});
}

void Lifesaver::Start() {
  m_ReadyPosition = GetObject().Position();
  m_JumpPosition = ResqueTowerController::Instance()->JumpPosition();

  // The flag is shared, so two lifeguards starting one after the other get different bodies.
  bool& isBoy = Global<Uniforms>().isBoy;
  character->SetAttachment("Body", isBoy ? "Body10" : "Body11");
  isBoy = !isBoy;

  character->OnEvent().Add({this, &Lifesaver::OnAnimationEvent});
  _idling = StartRoutine(Idle());
}

Routine Lifesaver::Idle() {
  character->SetAttachment(kRingPaw, kRing);
  co_await Mordavian::Utils::SetAnimationAtRandomFrame(*character, 0, Random().Pick(m_Animations), false);
  while (true) co_await character->SetAnimation(0, Random().Pick(m_Animations), false);
}

void Lifesaver::GoSave(Ref<Swimmer> target) {
  _calls.push_back(target);
  // When it is out already, the running `AnswerCalls` loop picks the call up after the way back.
  if (!IsOut()) _duty = StartRoutine(AnswerCalls());
}

Routine Lifesaver::AnswerCalls() {
  _idling.Stop();
  while (!_calls.empty()) {
    const Ref<Swimmer> target = _calls.front();
    _calls.pop_front();
    // A swimmer saved while its call was waiting is passed over, without whistle or jump.
    if (!target || !target->NeedsHelp()) continue;

    // `Saving` takes the ring off the paw, and between two calls `Idle` does not run to put it
    // back.
    character->SetAttachment(kRingPaw, kRing);
    AudioController::PlaySound(kWhistleSound);
    co_await character->SetAnimation(0, kJump, false);
    AudioController::PlaySound(kSplashSound);
    character->SetAnimation(0, kSwim, true);
    if (target) co_await Saving(target);
    co_await EndMove();
  }
  // No wait lies between the last look at the queue and the end of the routine, so a call cannot
  // slip in unseen.
  _idling = StartRoutine(Idle());
}

void Lifesaver::OnAnimationEvent(std::string_view event) {
  if (event != kTakeOff || character->AnimationName() != kJump) return;
  GetObject().SetLocalScale(kFacingOut);
  m_WaterSplash->SetActive(true);
  MoveTo(GetObject(), m_JumpPosition->Position(), kJumpSeconds).OnComplete({this, [this] {
                                                                              m_WaterSplash->SetActive(false);
                                                                            }});
}

Routine Lifesaver::Saving(Ref<Swimmer> target) {
  const Vec2 targetPosition = target->GetObject().Position();
  const Tween swim = MoveTo(GetObject(), targetPosition, kSwimSeconds).SetEase(Ease::Linear);
  co_await Seconds(kBubblesDelay);
  Bubbles->SetActive(true);
  // To a swimmer 6 units away it moves at 2 units a second, so the default 0.5 is reached after
  // about 2.75 seconds, give or take one watch interval.
  while (swim && glm::distance(GetObject().Position(), targetPosition) > _distanceToTarget) {
    co_await Seconds(kWatchSeconds);
  }
  swim.Kill();

  // The child may have been quicker.
  if (!target || !target->NeedsHelp()) co_return;
  character->SetAttachment(kRingPaw, "");
  AudioController::PlaySound(kHandOverSound);
  target->SaveByLifesaver();
}

Routine Lifesaver::EndMove() {
  GetObject().SetLocalScale(kFacingHome);
  // Together with the hop, the way back lasts the same 3 seconds as a full swim out: 2.3 in the
  // water and 0.7 in the air.
  co_await MoveTo(GetObject(), m_JumpPosition->Position(), kSwimSeconds - kHopSeconds).SetEase(Ease::Linear);
  Bubbles->SetActive(false);
  character->SetAnimation(0, kHopOut, false);
  co_await JumpTo(GetObject(), m_ReadyPosition, kHopHeight, 1, kHopSeconds);
  GetObject().SetLocalScale(kFacingOut);
}

void Lifesaver::Prepare() { StartRoutine(ReturnWhenReady()); }

Routine Lifesaver::ReturnWhenReady() {
  while (!isReady) co_await Seconds(kReadyWatchSeconds);
  // An earlier tween still running would pull against the slide.
  Tweens::Of(GetObject()).Kill();
  MoveTo(GetObject(), m_ReadyPosition, kSlideBackSeconds);
}

}  // namespace ResqueTower
