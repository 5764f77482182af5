/*
 * Takes one swimmer from the board to the finish through a chain of routines. `WalkAndJump`
 * branches at the splash: with a ring it goes straight to `SwimAway`, without one to `Flounder`,
 * which opens the touch area and starts the timer in `SaveSwimmers`. A tap leads through `Save`, a
 * lifeguard through `SaveByLifesaver`; both set `isDown` first and meet in `ComeOut`, which swims
 * away too and reports the rescue. The finish must be given through `Init` before `WalkTo` is
 * called.
 */
#include "games/slide-river/rescue-tower/swimmer.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "games/slide-river/rescue-tower/lifesaver.h"
#include "games/slide-river/rescue-tower/resque_tower_controller.h"

namespace ResqueTower {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr int kFirstOrder = 14;

// A jump covers this share of the way to the finish.
constexpr float kShortestJump = 0.15f;
constexpr float kLongestJump = 0.4f;
constexpr float kJumpSeconds = 1.3f;
constexpr float kSplashDelay = 0.7f;

// How long the child has before a lifeguard sets out.
constexpr float kWindowSeconds = 3;
constexpr float kTutorialWindowSeconds = 7;

constexpr float kThrowHeight = 1;
constexpr float kThrowRiseSeconds = 0.3f;
constexpr float kThrowFallSeconds = 0.7f;

constexpr float kSwimSeconds = 8;
constexpr float kGiveWaySeconds = 2;
constexpr float kCatchUpSeconds = 5;
constexpr float kFinishWatchSeconds = 0.1f;
constexpr float kFinishDistance = 0.05f;
constexpr Vec2 kWakePlace{0.4f, -2.1f};

constexpr char kWalk[] = "RescueTowerAndSmallPoolWalk";
constexpr char kJump[] = "RescueTowerAndSmallPoolJump";
constexpr char kFlounder[] = "RescueTowerDrown";
constexpr char kWalkWithRing[] = "RescueTowerWalkWithCircle";
constexpr char kJumpWithRing[] = "RescueTowerJumpWithCircle";
constexpr char kSwimInOwnRing[] = "RescueTowerAndBigPoolSwimming";
constexpr char kSwimInThrownRing[] = "RescueTowerSwimmingWithNomboCircle";
constexpr char kSwimInLifeguardsRing[] = "RescueTowerSwimmingLifesaverCircle";
constexpr char kTakeOff[] = "Jump";

constexpr char kThrowSound[] = "fx-1";
constexpr char kSplashSound[] = "fx-4";
constexpr char kFlounderSound[] = "fx-20";
constexpr char kBubblesSound[] = "fx-21";
constexpr char kThanksVoice[] = "cub-happy-2";
constexpr float kCryVolume = 0.7f;
constexpr float kBubblesVolume = 0.3f;

}  // namespace

void Swimmer::Describe(Fields& fields) {
  AnimalScript::Describe(fields);
  fields.Required("lifebuoy", lifebouyGO);
  fields.Required("splash", _splash);
  fields.Required("sparkle", _sparkle);
  fields.Required("plea", _plea);
  fields.Required("touchArea", _touchArea);
}

void Swimmer::Validate() const {
  character->RequireClips({kWalk, kWalkWithRing, kFlounder, kSwimInOwnRing, kSwimInThrownRing, kSwimInLifeguardsRing});
  // The take-off event starts the leap; without it the swimmer would stay on the board.
  character->RequireEvents(kJump, {kTakeOff});
  character->RequireEvents(kJumpWithRing, {kTakeOff});
}

void Swimmer::Awake() {
  // Set from the start, so that nobody on a board counts as needing help, and walkers are drawn in
  // front of those in the water.
  isMove = true;
  character->OnEvent().Add({this, &Swimmer::OnAnimationEvent});
  Init(kFirstOrder);
}

void Swimmer::Init(Ref<Object> finish, Ref<Object> lifebuoy, int takenWay) {
  finishT = finish;
  lifebuoyT = lifebuoy;
  way = takenWay;
}

// From the board into the water

void Swimmer::WalkTo(Vec2 jumpPoint, float seconds) { StartRoutine(WalkAndJump(jumpPoint, seconds)); }

Routine Swimmer::WalkAndJump(Vec2 jumpPoint, float seconds) {
  co_await MoveTo(GetObject(), jumpPoint, seconds).SetEase(Ease::Linear);

  // The walking clip is the only sign of a ring, so it must be read before the jump replaces it.
  const bool hasRing = character->AnimationName() == kWalkWithRing;
  // Must be ready before the clip plays, as its take-off event reads the target.
  CalculateTargetPointForJump();
  isMove = false;
  isJump = true;
  co_await character->SetAnimation(0, hasRing ? kJumpWithRing : kJump, false);

  isJump = false;
  // For one without a ring both flags are now false, which is what turns `NeedsHelp` true.
  isMove = hasRing;
  Instantiate(_splash, {.position = GetObject().Position()});
  Bubbles->SetActive(true);
  if (hasRing) {
    SwimAway(kSwimInOwnRing);
  } else {
    Flounder();
  }
}

void Swimmer::CalculateTargetPointForJump() {
  // From a board's end at x = 0 with the finish at x = 10, the landing point lies between 1.5 and
  // 4.
  targetPointForJump = Lerp(GetObject().Position(), finishT->Position(), Random().Range(kShortestJump, kLongestJump));
}

void Swimmer::OnAnimationEvent(std::string_view event) {
  if (event != kTakeOff) return;
  DelayedCall(kSplashDelay, {this, [] { AudioController::PlaySound(kSplashSound); }}, Clock::Real);
  LocalMoveTo(GetObject(), targetPointForJump, kJumpSeconds).SetEase(Ease::OutCubic);
}

// In trouble

void Swimmer::Flounder() {
  character->SetAnimation(0, kFlounder, true);
  _plea->SetActive(true);
  _touchArea->SetEnabled(true);

  AudioController::PlaySound(Random().Value() > 0.5f ? "ep-mv-16" : "ep-mv-17", AudioController::FX, kCryVolume);
  AudioController::PlaySound(kFlounderSound, AudioController::FX, 1, true);
  AudioController::PlaySound(kBubblesSound, AudioController::FX, kBubblesVolume, true);
  StartRoutine(SaveSwimmers());
}

Routine Swimmer::SaveSwimmers() {
  const auto tower = ResqueTowerController::Instance();
  const bool isTutorial = tower->BeginTutorial(targetPointForJump);
  co_await Seconds(isTutorial ? kTutorialWindowSeconds : kWindowSeconds);
  tower->EndTutorial();
  // The timer runs on after a tap, so a swimmer already rescued, or with a ring in the air, must
  // not call.
  if (!isDown) tower->CallLifesaver(this);
}

void Swimmer::OnPress(const Touch& /*touch*/) {
  // `Save` sets `isDown` before its first wait, so a second tap throws no second ring.
  if (NeedsHelp()) StartRoutine(Save());
}

Routine Swimmer::Save() {
  StopCallingForHelp();
  Instantiate(_sparkle, {.position = _plea->Position()});
  AudioController::PlaySound(kThrowSound);
  const auto tower = ResqueTowerController::Instance();
  tower->EndTutorial();
  tower->OnRingThrown();

  const Ref<Object> ring = Instantiate(lifebouyGO, {.position = lifebuoyT->Position()});
  // The height rises for 0.3 seconds and falls for 0.7 while x takes the full second, so the two
  // movements draw an arc and end together, and waiting for one is enough.
  Sequence(ring)
      .Append(MoveYTo(ring, ring->Position().y + kThrowHeight, kThrowRiseSeconds))
      .Append(MoveYTo(ring, targetPointForJump.y, kThrowFallSeconds).SetEase(Ease::InQuad));
  co_await MoveXTo(ring, targetPointForJump.x, kThrowRiseSeconds + kThrowFallSeconds);
  Destroy(ring);

  AudioController::PlaySound(kSplashSound);
  AudioController::PlaySound(kThanksVoice);
  Instantiate(_splash, {.position = GetObject().Position()});
  ComeOut(true);
}

void Swimmer::SaveByLifesaver() {
  StopCallingForHelp();
  ComeOut(false);
}

void Swimmer::StopCallingForHelp() {
  // A lifeguard already on its way sees this through `NeedsHelp` on arrival and goes home without
  // handing over its ring.
  isDown = true;
  _plea->SetActive(false);
  // Only those in trouble take taps, so that nobody can swim in front of one and steal its tap.
  _touchArea->SetEnabled(false);
}

void Swimmer::ComeOut(bool isPlayer) {
  AudioController::StopSound(kFlounderSound, AudioController::FX);
  AudioController::StopSound(kBubblesSound, AudioController::FX);
  SwimAway(isPlayer ? kSwimInThrownRing : kSwimInLifeguardsRing);
  // One with its own ring swims away without passing here: it held no way and is no rescue.
  ResqueTowerController::Instance()->Save(isPlayer, way);
}

// Away in a ring

void Swimmer::SwimAway(std::string_view clip) {
  _isLeaving = true;
  character->SetAnimation(0, clip, true);
  HeadForFinish(kSwimSeconds);
  StartRoutine(EndMove());
}

void Swimmer::HeadForFinish(float seconds) {
  // Only one tween may drive the position. The time is fixed, not the speed: stopped 2 seconds
  // into the 8, the swimmer has three quarters of the way left and covers them in 5 seconds, a
  // little faster than before.
  Tweens::Of(GetObject()).Kill();
  MoveTo(GetObject(), finishT->Position(), seconds).SetEase(Ease::Linear);
}

// It gives way to a lifeguard. One in mid-air must still come down, and one in trouble must stay within reach.
void Swimmer::OnTriggerEnter(Collider& other) {
  if (!_isLeaving || !other.Get<Lifesaver>()) return;
  Tweens::Of(GetObject()).Kill();
  DelayedCall(kGiveWaySeconds, {this, [this] { HeadForFinish(kCatchUpSeconds); }}, Clock::Real);
}

Routine Swimmer::EndMove() {
  Bubbles->SetLocalPosition(kWakePlace);
  // Watches the position, not the tween, because giving way kills the tween and starts another.
  while (glm::distance(GetObject().Position(), finishT->Position()) > kFinishDistance) {
    co_await Seconds(kFinishWatchSeconds);
  }
  // `Delete` recognises leavers by their being inactive, so this must come before it.
  GetObject().SetActive(false);
  Destroy(GetObject());
  ResqueTowerController::Instance()->Delete();
}

}  // namespace ResqueTower
