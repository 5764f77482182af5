/*
 * Takes one jumper through a whole turn: JumpGame awaits Tramplin, Rise, FallAndDive and Surface
 * in that order, and Surface ends by awaiting WaitForJumperSwimAway. The stages share
 * currentGameType, which also decides the list flight clips are drawn from, and _holder, which
 * Rise creates and Surface destroys. A stage stops early if its jumper's Ref has become empty.
 * Jumpers who finish are kept in _jumpedPlayers and turn their heads to the later turns.
 */
#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "games/volleyball-springboard/springboard/scene10.h"

namespace JumpingFromSpringboard {

using namespace engine;

namespace {

constexpr float kTopY = 150;
// Rise closes a fraction of the remaining gap each frame and so creeps up on kTopY without landing
// on it; the top counts as reached one unit lower, at 149.
constexpr float kTopReached = kTopY - 1;
constexpr float kRiseAhead = 10;
constexpr float kFirstTargetDelay = 0.5f;
constexpr float kSinkBelowTakeOff = 5;
constexpr float kRecordPause = 1;
constexpr float kUnderWater = 1;
constexpr float kCameraRestY = 0.5f;
constexpr float kCameraRestSeconds = 3.4f;
constexpr float kTurnBackSeconds = 0.5f;
constexpr float kSwimAwaySeconds = 3;
constexpr float kSwimSpeed = 5;
constexpr float kSplashSeconds = 5;
/// Should the water fail to lift a diver, it is lifted this long after it went in, so that the game goes on.
constexpr float kLongestUnderWater = 8;
constexpr float kLiftSpeed = 3;

}  // namespace

Routine Scene10::JumpGame(Ref<PlayerController> jumper) {
  if (!jumper) co_return;
  currentCharacter = jumper;
  jumper->points = 0;
  RefreshTextPoints(0);
  PlayersTurnLeft();
  currentGameType = Scene10_GameType::run;
  jumper->Walk("PointToJump");
  co_await Tramplin(jumper);
  if (!jumper) co_return;

  _info->Set(*jumper);
  _infoPanel->Show();
  _scorePanel->Show();
  currentTrick.reset();
  // The arrow shows nothing until its first direction, and nothing may match meanwhile.
  targetSwipeDirection = SwipeDirection::none;
  bIsSwipeEnabled = true;
  animCurrentPlayer = jumper->animPlayer;
  currentGameType = Scene10_GameType::up;
  // Taken before Rise moves the jumper: x sets where the arc leads, and y later tells FallAndDive
  // when the jumper is deep enough.
  const Vec2 takeOff = jumper->GetObject().Position();
  CallAfter(kFirstTargetDelay, {this, &Scene10::SetTargetSwipeDirection});
  StartRoutine(DoRandomHelperTrick());

  co_await Rise(jumper, {takeOff.x + kRiseAhead, kTopY});
  co_await FallAndDive(jumper, takeOff.y);
  if (!jumper) co_return;

  // DoTrick has been adding to points since they were zeroed at the start of the turn, so the
  // record has to wait until the flight is over.
  jumper->SaveRecord();
  co_await Seconds(kRecordPause);
  jumper->Skeleton().SetAnimation(0, "Swimming_Before_Up", false);
  jumper->Skeleton().AddAnimation(0, "SwimmingUp", true);
  co_await Seconds(kUnderWater);

  currentGameType = Scene10_GameType::afterFall;
  Log::Info("BOTTOM REACHED");
  // This tween is not awaited, so it runs alongside Surface.
  MoveYTo(GetObject(), kCameraRestY, kCameraRestSeconds).SetEase(Ease::OutSine);
  co_await Surface(jumper);
  if (!jumper) co_return;
  // Added only after the swim, so WaitForJumperSwimAway does not find the swimmer among those who
  // watch it.
  _jumpedPlayers.push_back(jumper);
  TextPoints->SetText("");
}

Routine Scene10::Tramplin(Ref<PlayerController> jumper) {
  co_await While([jumper] { return jumper && jumper->WalkCheck(); });
  if (!jumper) co_return;
  animTramplin->SetAnimation(0, "JumpStart", false);
  animTramplin->AddAnimation(0, "Idle", false);
  SkeletonAnimation& body = jumper->Skeleton();
  Log::Info("{} JumpStart", body.AnimationName());
  // Track 1 is emptied so that nothing layered there covers the jump on track 0.
  body.SetEmptyAnimation(1);
  body.SetAnimation(0, "JumpStart", false);
  _jumpStartAnimationDuration = body.ClipLength("JumpStart");
  body.AddAnimation(0, GetRandomJumpFlyAnimation(), true);
  Shout(*jumper);
  jumper->SimulateIdleTalking(true);
  // Returns 0.1 s before the clip ends, so the rise begins during its last moment: a clip of 0.8 s
  // gives a wait of 0.7 s. The max keeps a clip shorter than 0.1 s from giving a negative wait.
  co_await Seconds(std::max(0.0f, _jumpStartAnimationDuration - 0.1f));
}

Routine Scene10::Rise(Ref<PlayerController> jumper, Vec2 target) {
  while (jumper && jumper->GetObject().Position().y < kTopReached) {
    // While the lesson clears isTutorialComplete the loop goes on yielding without moving the
    // jumper, which hangs in the air. Otherwise, with flySpeed 5 and a frame of 0.02 s, each step
    // covers a tenth of the remaining way, fast at first and slow near the top.
    if (isTutorialComplete) {
      Object& body = jumper->GetObject();
      body.SetPosition(Lerp(body.Position(), target, Time::Delta() * flySpeed));
      body.SetDepth(0);
    }
    co_await NextFrame();
  }
  if (!jumper) co_return;
  Log::Info("111111");
  Log::Info("TOP REACHED");
  SkeletonAnimation& body = jumper->Skeleton();
  body.SetAnimation(0, "JumpFlyTop", false);
  // currentGameType is still up here, so this clip comes from the up list; picks made after the
  // change below come from the down list.
  body.AddAnimation(0, GetRandomJumpFlyAnimation(), true);
  jumper->SimulateIdleTalking(false);
  currentGameType = Scene10_GameType::down;

  // From here gravity carries the jumper, on a body of its own.
  _holder = Object::Create("BodyHolder");
  // The holder takes the jumper's position before the jumper becomes its child, so the fall starts
  // where the rise ended.
  _holder->SetPosition(jumper->GetObject().Position());
  _holder->Add<BoxCollider>();
  const auto fall = _holder->Add<Rigidbody>();
  fall->SetFreezeRotation(true);
  jumper->GetObject().SetParent(_holder);
}

Routine Scene10::FallAndDive(Ref<PlayerController> jumper, float takeOffY) {
  // Without a dive point the dive begins at take-off height. With take-off at y 3, that means
  // diving from 3 down and leaving the loop at -2.
  const float diveY = trPointDive ? trPointDive->Position().y : takeOffY;
  while (jumper && jumper->GetObject().Position().y > takeOffY - kSinkBelowTakeOff) {
    if (jumper->GetObject().Position().y <= diveY) {
      // Repeated every frame below the dive line, so an arrow shown late is put away again.
      HideResetRawTask();
      // bIsSwipeEnabled doubles as a latch: the dive clip starts once, not every frame. Dropping
      // currentTrick matters too, because WatchTrick would otherwise end the trick by playing a
      // flight clip over the dive.
      if (bIsSwipeEnabled) {
        Log::Info("Flip");
        jumper->Skeleton().SetAnimation(0, "JumpDive", false);
        bIsSwipeEnabled = false;
        currentTrick.reset();
        if (const auto tap = jumper->Get<BoxCollider>()) tap->SetEnabled(false);
      }
    }
    co_await NextFrame();
  }
}

Routine Scene10::Surface(Ref<PlayerController> jumper) {
  const float surface = _waterSurface->Position().y;
  const Deadline tooLong(kLongestUnderWater);
  while (_holder && _holder->Position().y < surface) {
    if (tooLong.HasPassed()) {
      Log::Warning("The water did not lift {}; it is lifted out", jumper ? jumper->GetObject().Name() : "a diver");
      // The loop does not end at the deadline. It sets the upward speed again each frame, so
      // gravity cannot pull the diver back before the surface is reached.
      if (const auto body = _holder->Get<Rigidbody>()) body->SetVelocity({0, kLiftSpeed});
    }
    co_await NextFrame();
  }
  if (!jumper) co_return;
  jumper->Skeleton().SetAnimation(0, "Swimming", true);
  // The jumper leaves the holder before that is destroyed; from then on the tweens below move it,
  // not the physics body.
  jumper->GetObject().SetParent(nullptr);
  if (_holder) Destroy(_holder);
  RotateTo(jumper->GetObject(), 0, kTurnBackSeconds);
  _tweenMoveCharacter = MoveTo(jumper->GetObject(), _hidePosition->Position(), kSwimAwaySeconds).SetEase(Ease::InSine);
  _infoPanel->Hide();
  _scorePanel->Hide();
  co_await WaitForJumperSwimAway(jumper);
}

Routine Scene10::WaitForJumperSwimAway(Ref<PlayerController> jumper) {
  // Works on a copy, since each watcher is dropped once it has turned. A watcher turns right when
  // the swimmer's x has passed its own: with the swimmer at 4, one at 3 turns and one at 6 keeps
  // waiting. Polling stops with the tween.
  std::vector<Ref<PlayerController>> waiting = _jumpedPlayers;
  while (_tweenMoveCharacter.IsActive()) {
    const float x = jumper ? jumper->GetObject().Position().x : 0;
    std::erase_if(waiting, [x](const Ref<PlayerController>& each) {
      if (!each) return true;
      if (each->GetObject().Position().x >= x) return false;
      each->SetDirection(WalkDirection::right);
      return true;
    });
    co_await NextFrame();
  }
}

std::string Scene10::NextFlight(std::vector<std::string> choice, const std::string& last) {
  if (choice.empty()) return last;
  // The list is a copy, so erasing leaves the scene's own list whole. With a, b, c and last b, the
  // pick is a or c; a single entry is kept even if it was the last one.
  if (choice.size() > 1) std::erase(choice, last);
  return Random().Pick(choice);
}

std::string Scene10::GetRandomJumpFlyAnimation() {
  _currentAnimation = NextFlight(
      currentGameType == Scene10_GameType::down ? _jumpFlyDownAnimations : _jumpFlyUpAnimations, _currentAnimation);
  return _currentAnimation;
}

void Scene10::PlayersTurnLeft() {
  for (const auto& each : _jumpedPlayers) {
    if (each) each->SetDirection(WalkDirection::left);
  }
}

void Scene10::Shout(PlayerController& jumper) {
  switch (jumper.playerType) {
    case PlayerType::zAfi:
      jumper.TalkDelayed("vk-118");
      break;
    case PlayerType::orvik:
      jumper.TalkDelayed("mk-1");
      break;
    case PlayerType::mama:
      jumper.TalkDelayed("mv-2");
      break;
    case PlayerType::pApa:
      jumper.TalkDelayed("m-7");
      break;
    default:
      break;
  }
}

std::string Scene10::PhraseAfterFall(const PlayerController& jumper) const {
  switch (jumper.playerType) {
    case PlayerType::zAfi:
      return "vk-62";
    case PlayerType::mama:
      return "mv-1";
    case PlayerType::pApa:
      return "m-6";
    // Other types still get a phrase here, whereas Shout stays silent for them.
    default:
      return "mk-1";
  }
}

void Scene10::DropSplash(const PlayerController& jumper, bool swipeDone) {
  // Splash 0 serves a jump without a finished swipe, and also types the switch does not name.
  size_t index = 0;
  if (swipeDone) {
    switch (jumper.playerType) {
      case PlayerType::zAfi:
        index = 2;
        break;
      case PlayerType::orvik:
        index = 1;
        break;
      case PlayerType::mama:
        index = 3;
        break;
      case PlayerType::pApa:
        index = 4;
        break;
      default:
        break;
    }
  }
  if (index >= list_Splashes.size() || !list_Splashes[index] || !trSplashPoint) {
    Log::Warning("There is no splash {} to drop", index);
    return;
  }
  Destroy(Instantiate(list_Splashes[index], {.position = trSplashPoint->Position()}), kSplashSeconds);
}

Routine Scene10::SwimAway(Ref<PlayerController> jumper, Ref<Object> holder, std::string to) {
  const auto goal = Stage::Find(to);
  if (!goal) co_return;
  while (holder && glm::distance(holder->Position(), goal->Position()) > 0.005f) {
    // Moves at a constant speed, unlike Rise: 0.1 units in a frame of 0.02 s.
    holder->SetPosition(MoveTowards(holder->Position(), goal->Position(), kSwimSpeed * Time::Delta()));
    co_await NextFrame();
  }
  if (!jumper || m_JumpAnimations.empty()) co_return;
  jumper->Skeleton().SetAnimation(0, Random().Pick(m_JumpAnimations), false);
  jumper->Skeleton().AddAnimation(0, "JumpFly", true);
}

Routine Scene10::RunShout(Ref<PlayerController> jumper) {
  co_await While([jumper] { return jumper && jumper->WalkCheck(); });
}

}  // namespace JumpingFromSpringboard
