/*
 * Takes a swimmer through its stages by chained callbacks: the end of the walk starts the jump
 * clip, the clip's take-off event starts the flight, and the end of the clip starts the floating
 * and the race. From then on Update moves it towards its finish point and reports the arrival to
 * the controller. ResetTo stops whatever stage is running, so that Init can begin the chain again.
 */
#include "games/beach-pool/big-pool/animal_controller.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/kit/helpers/skeleton_utils.h"
#include "games/beach-pool/big-pool/big_pool_controller.h"

namespace BigPool {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr char kJump[] = "RescueTowerJumpWithCircle";
constexpr char kFloat[] = "RescueTowerAndBigPoolIdle";
constexpr char kLaugh[] = "RescueTowerAndBigPoolSay";
constexpr char kTakeOff[] = "Jump";
constexpr char kWakeSound[] = "fx-17";

constexpr float kShortestWalk = 1;
constexpr float kLongestWalk = 1.4f;
constexpr float kFlightSeconds = 1.1f;
constexpr float kBubblesAfter = 0.9f;
constexpr float kArrived = 0.0001f;
constexpr int kLaughTrack = 1;

}  // namespace

void AnimalController::Describe(Fields& fields) {
  fields.Required("speed", speed);
  fields.Required("finishT", finishT);
  fields.Required("type", type);
  fields.Required("bubbles", m_Bubbles);
  fields.Required("jumpStart", m_JumpStartPosition);
  fields.Required("jumpEnd", m_JumpEndPosition);
  fields.Required("trail", _trail);
  fields.Optional("splash", _splash);
  fields.Required("skeleton", m_SkeletonAnimation);
}

void AnimalController::Validate() const {
  // This holds for the speed set in the scene; during a race, toys can bring the girl's down to 0
  // through SetSpeed.
  if (speed <= 0) throw std::runtime_error("a swimmer needs a speed above 0");
  m_SkeletonAnimation->RequireClips({"RescueTowerWalkWithCircle", kFloat, kLaugh, "RescueTowerHappyWithCircle"});
  m_SkeletonAnimation->RequireEvents(kJump, {kTakeOff});
}

void AnimalController::Start() {
  m_SkeletonAnimation->OnEvent().Add({this, &AnimalController::OnAnimationEvent});
  m_SkeletonAnimation->OnComplete().Add({this, &AnimalController::OnAnimationComplete});
}

void AnimalController::OnDestroy() {
  m_SkeletonAnimation->OnEvent().Remove({this, &AnimalController::OnAnimationEvent});
  m_SkeletonAnimation->OnComplete().Remove({this, &AnimalController::OnAnimationComplete});
}

void AnimalController::Init(std::string_view animation) {
  Mordavian::Utils::SetAnimationAtRandomFrame(*m_SkeletonAnimation, 0, animation, true);
  // The walk lasts between 1 and 1.4 seconds, drawn anew for each swimmer, so who jumps first can
  // differ from race to race.
  MoveTo(GetObject(), m_JumpStartPosition->Position(), Random().Range(kShortestWalk, kLongestWalk))
      .SetEase(Ease::Linear)
      .OnComplete({this, [this] { m_SkeletonAnimation->SetAnimation(0, kJump, false); }});
}

void AnimalController::ResetTo(Vec2 position) {
  // The tweens go before the position is set; a walk or flight still running would carry the
  // swimmer off again.
  Tweens::Of(GetObject()).Kill();
  CancelAllCalls(this);  // the splash of a jump cut short
  GetObject().SetPosition(position);
  _isFinished = false;
  _trail->SetActive(false);
  if (type == Type::Zaffi) AudioController::StopSound(kWakeSound);
  m_Bubbles->SetActive(false);
  if (_splash) _splash->SetActive(false);
  EndLaughing();
  m_SkeletonAnimation->SetAnimation(0, kFloat, true);
}

void AnimalController::BeginLaughing() { m_SkeletonAnimation->SetAnimation(kLaughTrack, kLaugh, true); }

void AnimalController::EndLaughing() { m_SkeletonAnimation->SetEmptyAnimation(kLaughTrack); }

void AnimalController::OnAnimationEvent(std::string_view event) {
  // The event counts only while the jump clip plays, so the same event in another clip starts no
  // flight.
  if (event != kTakeOff || m_SkeletonAnimation->AnimationName() != kJump) return;
  MoveTo(GetObject(), m_JumpEndPosition->Position(), kFlightSeconds).SetEase(Ease::Linear);
  // The flight takes 1.1 seconds, so the bubbles come up 0.2 seconds before it ends.
  CallAfter(kBubblesAfter, {this, [this] {
                              m_Bubbles->SetActive(true);
                              if (_splash) _splash->SetActive(true);
                            }});
}

void AnimalController::OnAnimationComplete(std::string_view clip) {
  if (clip != kJump) return;
  _trail->SetActive(true);
  if (type == Type::Zaffi) AudioController::PlaySound(kWakeSound, AudioController::FX, 1, true);
  m_SkeletonAnimation->SetAnimation(0, kFloat, true);
  // Each swimmer that lands calls this; after the first, the call changes nothing.
  if (const auto race = BigPoolController::Instance()) race->StartRace();
}

void AnimalController::Update() {
  const auto race = BigPoolController::Instance();
  if (_isFinished || !race || race->IsPaused() || race->IsMoveCamera()) return;
  const Vec2 goal = finishT->Position();
  // The step is speed times frame time: at speed 1.5 and a frame of 0.02 seconds it is 0.03 units.
  // At speed 0 the swimmer stays where it is.
  GetObject().SetPosition(MoveTowards(GetObject().Position(), goal, speed * Time::Delta()));
  if (glm::distance(GetObject().Position(), goal) >= kArrived) return;
  // Closes Update for this swimmer until ResetTo, so an arrival is reported once in a race.
  _isFinished = true;
  _trail->SetActive(false);
  if (type == Type::Zaffi) AudioController::StopSound(kWakeSound);
  race->Finished(type);
}

}  // namespace BigPool
