/*
 * A press on the boat raises an event that the father takes up: he plays one stroke, and when its
 * time is over the boat swells and the bar rises by a tenth. The full bar leads to `Full`, which
 * ends the hints and the pumping and moves on after a pause. The characters reach the boat and one
 * another through the shared `main`, and read the bar by a pointer that is null until the game's
 * `Start` has made it.
 */
#include "games/slide-river/inflate-boat/pump_game.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/kit/finger_hints/finger_manager.h"
#include "game/kit/finger_hints/spot_gestures.h"
#include "games/slide-river/river-kit/extension.h"
#include "games/slide-river/river-kit/scene_components.h"
#include "games/slide-river/river-kit/timing.h"

namespace InflateTheBoat {

using namespace engine;
using DownhillAlongTheRiver::BaseAnimation;
using QEL::AudioController;
namespace DC = DownhillAlongTheRiver::DC;
namespace Extension = DownhillAlongTheRiver::Extension;

namespace {

constexpr char kStartLine[] = "ma_vk-68";
constexpr char kTipsLine[] = "ma_vk-69";
constexpr char kPumpSound[] = "pump";
constexpr char kPumpClip[] = "pompa";
constexpr char kPumpIdleClip[] = "pompa_idel";
constexpr float kFirstTips = 3.5f;
// Seconds without a tap before the hint comes again; this counts only once a first hint has been
// shown.
constexpr float kTipsEvery = 4;
constexpr int kHintLoops = 2;
constexpr float kStroke = 0.1f;  // of the bar
constexpr float kSwellingOfAStroke = 0.2f;
constexpr float kShadowGrows = 0.2f;
constexpr Vec2 kShadowShift{0.025f, 0.01f};
constexpr float kShadowShifts = 0.15f;
constexpr float kBeforeTheEnd = 2;
constexpr float kLap = 5;
/// The boy stands at order 29: the girl passes behind him along the back of her lap and in front along the front.
constexpr int kOrderBehind = 28;
constexpr int kOrderInFront = 30;
constexpr float kRunToBoat = 2;
constexpr float kJumpIn = 0.25f;
constexpr float kHopRestFrom = 1;
constexpr float kHopRestTo = 2;

/// Turns a character to face left, or back to the right.
void Face(Object& character, bool left) { Extension::SetRotation(character, 0, left ? 180.f : 0.f, 0); }

}  // namespace

// The boat

void BoatController13::Describe(Fields& fields) {
  fields.Required("animator", animator);
  fields.Optional("scaleFactor", scaleFactor);
}

void BoatController13::Validate() const {
  if (GetObject().ChildCount() == 0) throw std::runtime_error("the boat's first child is its shadow, and it has none");
}

void BoatController13::Awake() { shadow = GetObject().Child(0); }

void BoatController13::PumpUp() {
  // A wait left from the stroke before would stop the animator in the middle of this one's
  // swelling.
  tweenPump.Kill();
  animator->SetSpeed(1);
  // Each stroke builds on the scale the shadow has at that moment: with a factor of 1.05, a scale
  // of 1 becomes 1.05 and then 1.1025.
  ScaleTo(shadow, shadow->LocalScale() * scaleFactor, kShadowGrows);
  LocalMoveTo(shadow, shadow->LocalPosition() + kShadowShift, kShadowShifts);
  tweenPump = DC::WaitT(this, kSwellingOfAStroke, {this, [this] { animator->SetSpeed(0); }});
}

// The father

void FatherController13::Describe(Fields& fields) {
  PersonageController::Describe(fields);
  fields.Required("main", main);
  fields.Optional("m_Nasos", m_Nasos);
  fields.Action("BoatClick", this, &FatherController13::BoatClick);
  fields.Action("StopPump", this, &FatherController13::StopPump);
}

void FatherController13::Validate() const {
  if (m_Nasos) m_Nasos->RequireClips({kPumpClip, kPumpIdleClip});
}

void FatherController13::Init() {
  main->Boat()->OnBoatClick().Add({this, &FatherController13::BoatClick});
  _listening = true;
  PlayAnimation(BaseAnimation::POMPA_IDLE);
}

void FatherController13::BoatClick() {
  // A tap in the frame in which the bar fills, before the game has heard of it, is one too many.
  const auto* bar = main->ProgressController();
  // Taps during a stroke are dropped, not saved up. While there is no bar, `isClick` alone
  // decides.
  if (isClick || (bar && bar->Value() >= bar->MaxValue())) return;
  isClick = true;
  AudioController::PlaySound(kPumpSound, QEL::StreamGroup::FX, 1, false);
  if (m_Nasos) {
    m_Nasos->SetAnimation(0, kPumpClip, false);
    m_Nasos->AddAnimation(0, kPumpIdleClip, true, 0);
  }
  const float stroke = PlayAnimation(BaseAnimation::POMPA);
  // The wait is as long as the motion that `PlayAnimation` has just started, so the boat and the
  // bar move as the stroke ends, not at the tap.
  DC::WaitT(this, stroke, {this, &FatherController13::StrokeDone});
}

void FatherController13::StrokeDone() {
  isClick = false;
  main->Boat()->PumpUp();
  if (auto* bar = main->ProgressController()) bar->AddValue(kStroke);
}

// Both the game and a scene action can call this, so the flag lets only the first call
// unsubscribe. A stroke already under way is not cut short: its wait still ends in `StrokeDone`.
void FatherController13::StopPump() {
  if (!_listening) return;
  _listening = false;
  main->Boat()->OnBoatClick().Remove({this, &FatherController13::BoatClick});
}

// The mother

void MotherController13::Describe(Fields& fields) {
  PersonageController::Describe(fields);
  fields.Required("main", main);
  fields.Required("movePosition", movePosition);
  fields.Action("Finish", this, &MotherController13::Finish);
}

void MotherController13::Validate() const {
  if (movePosition.size() != 3)
    throw std::runtime_error("'movePosition' needs three points: the run, the jump, the seat");
}

void MotherController13::Init() { PlayAnimation(BaseAnimation::HAND_WAVE); }

void MotherController13::Finish() { StartRoutine(RunToBoat()); }

// Each leg waits for the one before it, 2 + 0.25 + 0.25 seconds in all. The sorting layer changes
// between the jump and the seat, so she keeps her old depth until the last quarter of a second.
Routine MotherController13::RunToBoat() {
  PlayAnimation(BaseAnimation::RUN);
  co_await MoveTo(kRunToBoat, Vec3(movePosition[0]->Position(), 0));
  PlayAnimation(BaseAnimation::SNOWBOARD_JUMP);
  co_await MoveTo(kJumpIn, Vec3(movePosition[1]->Position(), 0));
  ChangeSortingLayer(-1);
  co_await MoveTo(kJumpIn, Vec3(movePosition[2]->Position(), 0));
}

// The boy

void SonController13::Describe(Fields& fields) {
  PersonageController::Describe(fields);
  fields.Required("main", main);
  fields.Optional("isIdleAction", isIdleAction);
  fields.Action("Finish", this, &SonController13::Finish);
}

void SonController13::Init() { StartRoutine(Hop()); }

Routine SonController13::Hop() {
  while (isIdleAction) {
    co_await Seconds(PlayAnimation(BaseAnimation::SNOWBOARD_JUMP));
    // `Finish` may have come during the hop; going on would put the idle motion over his run.
    if (!isIdleAction) break;
    PlayAnimation(BaseAnimation::IDLE);
    co_await Seconds(Random().Range(kHopRestFrom, kHopRestTo));
  }
}

void SonController13::ChildUpdate() {
  if (!isIdleAction) return;
  if (const auto sister = main->Daughter())
    Face(GetObject(), GetObject().Position().x > sister->GetObject().Position().x);
}

void SonController13::Finish() {
  // Clearing the flag ends both the hopping and the turning towards his sister, which would
  // otherwise undo the facing and the motion set below.
  isIdleAction = false;
  Face(GetObject(), true);
  PlayAnimation(BaseAnimation::RUN);
  const auto stand = [this] {
    Face(GetObject(), false);
    PlayAnimation(BaseAnimation::IDLE);
  };
  MoveTo(kRunToBoat, Vec3(main->Boat()->GetObject().Position(), 0)).SetEase(Ease::OutQuad).OnComplete({this, stand});
}

// The girl

void DaughterController13::Describe(Fields& fields) {
  PersonageController::Describe(fields);
  fields.Required("main", main);
  fields.Required("movePoints", movePoints);
  fields.Optional("meshRenderer", meshRenderer);
}

void DaughterController13::Validate() const {
  if (movePoints.size() < 4) throw std::runtime_error("'movePoints' needs at least four points for a lap");
}

void DaughterController13::Init() {
  if (!meshRenderer) meshRenderer = Get<Renderer>();
  std::vector<Vec3> lap;
  // The lap runs from the second point round to the first: with four points the indices are 1, 2,
  // 3, 0. As she is placed at point 0, each restart begins where the last lap ended, and she makes
  // no leap.
  for (size_t i = 1; i <= movePoints.size(); ++i) lap.emplace_back(movePoints[i % movePoints.size()]->Position(), 0);
  GetObject().SetPosition(movePoints[0]->Position());
  MoveAlong(&GetObject(), lap, kLap, PathType::Linear).SetEase(Ease::Linear).SetLoops(kEndless, LoopType::Restart);
  PlayAnimation(BaseAnimation::RUN);
}

// Above point 1 she faces left and is drawn behind; below point 3 she faces right and is drawn in
// front. Between the two heights nothing is set, so she keeps what she last had.
void DaughterController13::ChildUpdate() {
  const float y = GetObject().Position().y;
  if (y > movePoints[1]->Position().y) {
    Face(GetObject(), true);
    if (meshRenderer) meshRenderer->SetOrder(kOrderBehind);
  } else if (y < movePoints[3]->Position().y) {
    Face(GetObject(), false);
    if (meshRenderer) meshRenderer->SetOrder(kOrderInFront);
  }
}

// The rules

void ThirtheedGameController::Describe(Fields& fields) {
  fields.Required("father", father);
  fields.Required("mother", mother);
  fields.Required("daughter", daughter);
  fields.Required("son", son);
  fields.Required("boat", boat);
  fields.Required("progressImage", progressImage);
  fields.Action("ShowTips", this, &ThirtheedGameController::ShowTips);
  fields.Action("ExitButton", this, &ThirtheedGameController::ExitButton);
}

void ThirtheedGameController::Start() {
  QEL_Tutorials::FingerManager::Init();
  _bar.emplace(progressImage);
  _bar->OnComplete().Add({this, &ThirtheedGameController::Full});
  const Vec3 boatAt(boat->GetObject().Position(), 0);
  finger.emplace(QEL_Tutorials::DoubleTap(Vec2(Extension::Add(boatAt, 0, 1, 0)), false).SetLoops(kHintLoops));
  _firstTips = DC::WaitT(this, kFirstTips, {this, &ThirtheedGameController::ShowTips});
  AudioController::PlaySound(kStartLine, QEL::StreamGroup::FX, 1, false);
}

void ThirtheedGameController::ShowTips() {
  AudioController::PlaySound(kTipsLine, QEL::StreamGroup::FX, 1, false);
  if (finger) finger->Play();
  _isShowTips = true;
  _tipsTimes = 0;
}

// The time since the last tap or hint adds up here, and a tap sets it back to zero. The repeat
// also needs `_isShowTips`, which `ShowTips` itself turns on, so the first hint is left to the
// timer from `Start`.
void ThirtheedGameController::Update() {
  if (_stop) return;
  if (Pointer::WentDown()) {
    _tipsTimes = 0;
  } else if (_tipsTimes > kTipsEvery && _isShowTips) {
    ShowTips();
  }
  _tipsTimes += Time::Delta();
}

void ThirtheedGameController::Full() {
  // A second call would start a second wait and ask for the next scene twice.
  if (_full) return;
  _full = true;
  _isShowTips = false;
  // If the bar fills before the first hint is due, the timer would otherwise still speak up and
  // switch the repeats on again.
  _firstTips.Kill();
  if (_bar) _bar->OnComplete().Remove({this, &ThirtheedGameController::Full});
  if (finger) finger->Stop();
  // With this, taps in the two seconds before the scene changes start no stroke.
  father->StopPump();
  DC::WaitT(this, kBeforeTheEnd, {this, &ThirtheedGameController::NextScene});
}

void ThirtheedGameController::NextScene() { DownhillAlongTheRiver::GoOn(QEL::Scenes::InflateTheBoatCutSceneEnd); }

}  // namespace InflateTheBoat
