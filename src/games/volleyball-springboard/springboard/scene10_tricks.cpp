/*
 * Turns finger strokes into tricks and points. ReadSwipe follows a press and calls a direction
 * method, which ends in DoTrick; that plays a random trick and compares the stroke with
 * targetSwipeDirection. WatchTrick notices when the clip is over and, after a correct swipe, asks
 * for the next direction. Points are added at once but reach the score line on a flying
 * Scene10_Text. The lesson works through isTutorialNeed and isTutorialComplete, the latter holding
 * the jumper in the air while false.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "games/volleyball-springboard/springboard/scene10.h"
#include "games/volleyball-springboard/springboard/scene10_text.h"

namespace JumpingFromSpringboard {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kStroke = 20;
constexpr float kHelperDelay = 3;
constexpr char kTutorialLine[] = "vk-114";

/// A number as the score line prints it: whole numbers without decimals.
std::string General(float value) { return fmt::format("{:g}", value); }

}  // namespace

// Which way a stroke goes

Scene10::SwipeDirection Scene10::ReadStroke(Vec2 delta) {
  const float dx = delta.x;
  const float dy = delta.y;
  if (dx > kStroke || dx < -kStroke) {
    // The ratio gives the same angle for opposite strokes, so the sign of dx tells them apart. A
    // stroke of (30, 10) gives about 18 degrees and reads as right; (-30, -40) gives about 53 and,
    // with dx negative, reads as down.
    const float a = RadToDegree(std::atan(dy / dx));
    if (a > -45 && a < 45) return dx > 0 ? SwipeDirection::right : SwipeDirection::left;
    if (a >= 45) return dx > 0 ? SwipeDirection::up : SwipeDirection::down;
    return dx > 0 ? SwipeDirection::down : SwipeDirection::up;
  }
  if (dy > kStroke || dy < -kStroke) {
    // Within 20 points sideways a stroke is as good as upright, even one with no sideways part at all.
    const float a = dx == 0 ? (dy > 0 ? 90.0f : -90.0f) : RadToDegree(std::atan(dy / dx));
    const bool upward = dy > 0;
    if (dx > 0) {
      if (upward) return a > 45 ? SwipeDirection::up : SwipeDirection::right;
      return a < -45 ? SwipeDirection::down : SwipeDirection::right;
    }
    if (dx < 0) {
      if (upward) return a < -45 ? SwipeDirection::up : SwipeDirection::left;
      return a > 45 ? SwipeDirection::down : SwipeDirection::left;
    }
    return upward ? SwipeDirection::up : SwipeDirection::down;
  }
  // Neither part exceeds 20 points, so ReadSwipe keeps the press open and measures again next
  // frame from the same starting point.
  return SwipeDirection::none;
}

// Gives the slope of the line, not its heading: from (0, 0), both (1, 1) and (-1, -1) come out at
// about 45 degrees. The two points must differ.
float Scene10::GetAngle(Vec2 from, Vec2 to) { return RadToDegree(std::atan((to.y - from.y) / (to.x - from.x))); }

void Scene10::ReadSwipe() {
  if (Pointer::WentDown()) {
    currentPos = Pointer::Position();
    activeInput = true;
    // A press that the lesson's tap area takes lets the held jumper go; it is no tap on the jumper as well.
    pressOnLesson = Pointer::IsOnInterface() && ButtonPauseTutorial &&
                    ButtonPauseTutorial->GetObject().IsActiveInHierarchy() && ButtonPauseTutorial->IsInteractable();
  }
  if (Pointer::IsDown() && activeInput) {
    switch (ReadStroke(Pointer::Position() - currentPos)) {
      case SwipeDirection::right:
        // Closing the press here lets it fire one stroke at most, and keeps its release from
        // counting as a tap.
        activeInput = false;
        Right();
        break;
      case SwipeDirection::left:
        activeInput = false;
        Left();
        break;
      case SwipeDirection::up:
        activeInput = false;
        Up();
        break;
      case SwipeDirection::down:
        activeInput = false;
        Down();
        break;
      case SwipeDirection::none:
        break;
    }
  }
  if (Pointer::WentUp()) {
    // A press still open at release never became a stroke, so it is a tap, and it counts if it
    // lands on an object with a PlayerController.
    if (activeInput && !pressOnLesson) {
      const auto camera = Camera::Main();
      const auto found = camera ? Physics::At(camera->ScreenToWorld(Pointer::Position())) : nullptr;
      if (found && found->Get<PlayerController>()) Hit();
    }
    activeInput = false;
    pressOnLesson = false;
  }
}

// The arrow

Scene10::SwipeDirection Scene10::GetRandomSwipe() {
  // Draws 1 to 4, with 4 falling to the default, so the four directions are equally likely and the
  // same one may come twice running.
  switch (Random().Range(1, 5)) {
    case 1:
      return SwipeDirection::down;
    case 2:
      return SwipeDirection::left;
    case 3:
      return SwipeDirection::right;
    default:
      return SwipeDirection::up;
  }
}

void Scene10::SetTargetSwipeDirection() {
  isCorrectSwipe = false;
  targetSwipeDirection = GetRandomSwipe();
  if (animTaskRaw) {
    animTaskRaw->SetBool("done", false);
    switch (targetSwipeDirection) {
      case SwipeDirection::left:
        animTaskRaw->Play("TaskRawLeft");
        break;
      case SwipeDirection::right:
        animTaskRaw->Play("TaskRawRight");
        break;
      case SwipeDirection::up:
        animTaskRaw->Play("TaskRawUp");
        break;
      default:
        animTaskRaw->Play("TaskRawDown");
        break;
    }
  }
  // Whoever ends the lesson must clear isTutorialNeed before calling this, or the lesson starts
  // again and holds the jumper once more.
  if (isTutorialNeed) StartRoutine(Tutorial());
}

void Scene10::SwipeRawDone() {
  isCorrectSwipe = true;
  if (animTaskRaw) animTaskRaw->SetBool("done", true);
}

void Scene10::HideResetRawTask() {
  isCorrectSwipe = false;
  if (!animTaskRaw) return;
  animTaskRaw->SetBool("done", false);
  // FallAndDive calls this every frame, so the state is played only when not already current;
  // otherwise it would keep restarting.
  if (!animTaskRaw->IsIn("TaskRaw")) animTaskRaw->Play("TaskRaw");
}

// Tricks

void Scene10::LogTrick(size_t index) const {
  if (index < list_Tricks.size()) Log::Info("{}", list_Tricks[index].trickName);
}

// trickToLog only chooses the name written to the log; DoTrick draws its own trick at random.
void Scene10::Swiped(SwipeDirection direction, size_t trickToLog) {
  AudioController::PlaySound("swipe");
  LogTrick(trickToLog);
  DoTrick(direction);
}

void Scene10::Right() { Swiped(SwipeDirection::right, 0); }
void Scene10::Left() { Swiped(SwipeDirection::left, 1); }
void Scene10::Up() { Swiped(SwipeDirection::up, 2); }
void Scene10::Down() { Swiped(SwipeDirection::down, 3); }
// A tap passes no direction, so it can show a trick but never matches the arrow or earns points.
void Scene10::Hit() {
  LogTrick(4);
  DoTrick(SwipeDirection::none);
}

// The pointer leads into list_Tricks and holds only while that list is unchanged, which is why
// DoTrick stores a copy. It is null when the list is empty.
const TrickDescription* Scene10::GetRandomTrick() {
  return list_Tricks.empty()
             ? nullptr
             : &list_Tricks[static_cast<size_t>(Random().Range(0, static_cast<int>(list_Tricks.size())))];
}

void Scene10::DoTrick(SwipeDirection direction) {
  // One trick at a time: strokes made while one is playing are ignored.
  if (currentTrick || !currentCharacter || !animCurrentPlayer) return;
  const TrickDescription* trick = GetRandomTrick();
  // The clip starts before the direction is judged, so a wrong swipe shows a trick too; the
  // direction decides only the sound, the points and the next arrow.
  if (trick && animCurrentPlayer->HasClip(trick->trickName)) {
    animBeenStarted = false;
    currentTrick = *trick;
    animCurrentPlayer->SetAnimation(0, trick->trickName, false);
    animCurrentPlayer->AddAnimation(0, "JumpFly", true);
  } else if (trick) {
    Log::Warning("{} has no trick '{}'", currentCharacter->GetObject().Name(), trick->trickName);
  }

  // Before the arrow shows its first direction, nothing matches.
  if (direction == SwipeDirection::none || direction != targetSwipeDirection) {
    if (const auto store = Game::DataScript::Instance()) AudioController::PlaySound(store->GetRandomBadSound());
    return;
  }
  if (const auto store = Game::DataScript::Instance()) AudioController::PlaySound(store->GetRandomGoodSound());
  SwipeRawDone();
  if (const auto holder = TextPoints->GetObject().Parent()) holder->SetActive(true);
  const float points = trick ? trick->trickPoints : 0;
  currentCharacter->points += points;
  StartRoutine(PushText(points));
  // A trick that cannot be shown is over at once.
  if (!currentTrick) {
    // WatchTrick does nothing without a currentTrick, so what it does after a correct trick has to
    // happen here.
    isTutorialComplete = true;
    isTutorialNeed = false;
    SetTargetSwipeDirection();
  }
}

void Scene10::WatchTrick() {
  if (!currentTrick || !animCurrentPlayer) return;
  const std::string playing = animCurrentPlayer->AnimationName(0);
  if (playing == currentTrick->trickName) {
    animBeenStarted = true;
    return;
  }
  // The trick counts as over only when its clip has been seen playing and is then replaced, by the
  // queued JumpFly for instance. Without this test, a clip that is not yet reported would end the
  // trick at once.
  if (!animBeenStarted) return;
  currentTrick.reset();
  animBeenStarted = false;
  PlayFlight(true);
  // After a wrong swipe the same arrow stays, and so does the lesson if it is holding the jumper.
  if (!isCorrectSwipe) return;
  isTutorialComplete = true;
  isTutorialNeed = false;
  SetTargetSwipeDirection();
}

void Scene10::PlayFlight(bool loop) {
  const std::string flight = GetRandomJumpFlyAnimation();
  if (!flight.empty() && animCurrentPlayer) animCurrentPlayer->SetAnimation(0, flight, loop);
}

// The total already includes the points passed in, since DoTrick adds them first. A trick of 10 on
// top of 30 prints "Points: 10  Total: 40".
void Scene10::RefreshTextPoints(float points) {
  const float total = currentCharacter ? currentCharacter->points : 0;
  TextPoints->SetText(fmt::format("Points: {}  Total: {}", General(points), General(total)));
}

Routine Scene10::PushText(float points) {
  if (!goSourceText || !currentCharacter) {
    RefreshTextPoints(points);
    co_return;
  }
  const auto text = Instantiate(goSourceText, {.position = currentCharacter->GetObject().Position()});
  // Gives the new object a frame to set itself up, as Scene10_Text looks up its label in Awake and
  // SetPoints writes to it.
  co_await NextFrame();
  const auto flyer = text ? text->Get<Scene10_Text>() : nullptr;
  if (!flyer) co_return;
  flyer->SetPoints(points, GetObject(), _textPosition);
  flyer->OnSet().Add({this, &Scene10::RefreshTextPoints});
}

// The first flight's lesson

Routine Scene10::Tutorial() {
  // This is the flag that Rise tests, so clearing it stops the jumper in mid-air.
  isTutorialComplete = false;
  if (ButtonPauseTutorial) {
    ButtonPauseTutorial->GetObject().SetActive(true);
    // While not interactable, the area does not claim presses in ReadSwipe, and a tap on the
    // jumper still counts.
    ButtonPauseTutorial->SetInteractable(false);
  }
  co_await NextFrame();
  if (const auto finger = Helpers::Find("Finger")) {
    finger->SetActive(true);
    if (const auto animator = finger->Get<Animator>()) animator->Play("Finger", 0, 0.0f);
  }
  AudioController::PlaySound(std::vector<std::string>{kTutorialLine});
}

void Scene10::OnTutorialButton() {
  Log::Info("click");
  // Cleared as well as the hold below, so the next arrow does not bring the lesson back.
  isTutorialNeed = false;
  // Let go of the jumper that the lesson holds; one in the air does not walk.
  isTutorialComplete = true;
  if (currentCharacter && currentGameType == Scene10_GameType::run) currentCharacter->Walk("PointToJump");
  if (const auto finger = Helpers::Find("Finger")) finger->SetActive(false);
  if (ButtonPauseTutorial) ButtonPauseTutorial->GetObject().SetActive(false);
}

Routine Scene10::DoRandomHelperTrick() {
  co_await Seconds(kHelperDelay);
  // Acts as a real right swipe would: it scores only if the arrow points right, and does nothing
  // while a trick is playing.
  if (Preferences::GetInt("controlIsHard") == 1) Right();
}

}  // namespace JumpingFromSpringboard
