/*
 * Sends a car along one of three lanes while the camera zooms in and follows, and swipes move the
 * car between lanes. Start waits for the spoken dialog, InitScene for the count, and StartMove
 * then sets the car, the shrink clock and the camera routine going. Update checks the car against
 * a list of control points; the last one, or the end of the lane, clears isMove, and a later pass
 * opens the ending dialog once. isPause keeps all this from happening before the start. PlayAgain
 * puts the same state back without the dialog or the count.
 */
#include "games/beach-pool/coaster/roller_coaster_controller.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/colliders.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"

namespace RollerCoaster2 {

using namespace engine;
using namespace Game;

namespace {

constexpr float kSlowShare = 0.25f;
constexpr float kLean = 55;
constexpr float kTurnSeconds = 0.5f;
constexpr float kNextPointSeconds = 4.5f;
constexpr int kSecondPieceAtPoint = 3;
// Far smaller than the gaps between the layouts' aspects, about 1.33, 1.6 and 1.78, so no screen
// can match two of them.
constexpr float kAspectTolerance = 0.01f;

struct Layout {
  float aspect;
  std::vector<Vec2> points;
};

// Each layout needs at least kControlPoints points, because ConfigurateWorld indexes them without
// a check.
const std::array<Layout, 3>& Layouts() {
  static const std::array<Layout, 3> layouts{{
      {4.f / 3,
       {{-5.19f, -0.77f},
        {-0.31f, 3.38f},
        {-2.97f, 0.41f},
        {-0.73f, 2.01f},
        {1.62f, 3.08f},
        {4.82f, 4.36f},
        {4.8f, 1.78f},
        {5.61f, -2.27f}}},
      {16.f / 9,
       {{-6.88f, -0.89f},
        {-0.29f, 3.38f},
        {-3.21f, 0.04f},
        {-0.73f, 2.01f},
        {2.02f, 3.3f},
        {5.23f, 4.85f},
        {5.52f, 1.36f},
        {7.4f, -2.31f}}},
      {16.f / 10,
       {{-6.38f, -0.77f},
        {-0.24f, 3.38f},
        {-3.17f, 0.26f},
        {-0.73f, 2.01f},
        {1.92f, 3.11f},
        {5.5f, 4.58f},
        {5.08f, 1.54f},
        {6.442f, -2.232f}}},
  }};
  return layouts;
}

}  // namespace

// Filled in by Start, so it does not give this controller before then.
Ref<RollerCoasterController> RollerCoasterController::Instance() { return Global<Ref<RollerCoasterController>>(); }

void RollerCoasterController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("zaffi", zaffi);
  fields.Required("controlPoints", controlPoints);
  fields.Required("movePanel", movePanel);
  fields.Required("firstPartRollerCoaster", firstPartRollerCoaster);
  fields.Required("secondPartRollerCoaster", secondPartRollerCoaster);
  fields.Required("m_MainCamera", m_MainCamera);
  fields.Required("m_Obstacles", m_Obstacles);
  fields.Optional("m_MoveSpeedZaffi", m_MoveSpeedZaffi);
  fields.Optional("m_ListOfWays", m_ListOfWays);
  fields.Optional("onRun", _onRun);
  fields.Optional("onSteer", _onSteer);
  fields.Optional("onLaneChange", _onLaneChange);
  fields.Optional("onArrive", _onArrive);

  fields.Action("Left", this, &RollerCoasterController::Left);
  fields.Action("Right", this, &RollerCoasterController::Right);
  fields.Action("ConfigurateWorld", this, &RollerCoasterController::ConfigurateWorld);
  fields.Action("GoToNextControlPoint", this, &RollerCoasterController::GoToNextControlPoint);
  fields.Action("Scale", this, &RollerCoasterController::Scale);
  fields.Action("ChangeSecondPart", this, &RollerCoasterController::ChangeSecondPart);
  fields.Action("NormalMove", this, &RollerCoasterController::NormalMove);
  fields.Action("SlowMove", this, &RollerCoasterController::SlowMove);
  fields.Action("NextScene", this, &RollerCoasterController::NextScene);
}

void RollerCoasterController::Validate() const {
  if (controlPoints.size() != kControlPoints)
    throw std::runtime_error(fmt::format("the coaster needs {} control points", kControlPoints));
  // Lanes are used as indexes 0 to 2: Start takes 1, and Left and Right stop at the ends.
  if (m_ListOfWays.size() != 3) throw std::runtime_error("the coaster needs the paths of three lanes");
  if (!zaffi->Get<PathFollower>()) throw std::runtime_error("the car needs a PathFollower");
  if (m_MoveSpeedZaffi <= 0) throw std::runtime_error("the car's speed must be above 0");
}

void RollerCoasterController::Start() {
  Global<Ref<RollerCoasterController>>() = this;
  _follower = zaffi->Get<PathFollower>();
  // The end of a lane ends the run too, so that a car that misses a control point is not left standing.
  _follower->OnEnd().Add({this, [this] {
                            // Once the last control point has ended the run, isMove is false, so
                            // reaching the lane's end does not raise onArrive again.
                            if (isMove && !isPause) EndRun();
                          }});
  if (const auto store = DataScript::Instance()) store->ChangeBackgroundMusic();
  // While this is set, Update does not take a false isMove for an arrival and open the ending
  // dialog.
  isPause = true;
  isMoveCamera = false;
  // The largest float makes the elapsed time in Update hugely negative, so the car cannot shrink
  // before StartMove sets the real time.
  timer = std::numeric_limits<float>::max();
  numberOfWay = 1;
  path = m_ListOfWays[numberOfWay];
  StartAudioDialog({this, [this] { InitScene(); }});
}

void RollerCoasterController::InitScene() {
  // Set before the pause is lifted, or Update would see a car that is neither paused nor moving
  // and end the game.
  isMove = true;
  StartRoutine(Timer(3, {this, [this] {
                           isPause = false;
                           StartMove();
                         }}));
}

void RollerCoasterController::StartMove() {
  // Taken before the car moves or shrinks: PlayAgain returns to these values, and every later
  // scaling is a share of this scale.
  startPositionZaffi = zaffi->Position();
  startScaleZaffi = zaffi->LocalScale();
  Follow(m_MoveSpeedZaffi);
  timer = Time::Now();
  BeginAt(0);
  SetPiecesOrder(0, 0);
  movePanel->SetActive(true);
  _onRun.Raise();
  _cameraSequence = StartRoutine(CameraSequence());
}

// The car tilts with the slopes, though not on the steepest, which climb into the distance. It looks alike from either
// side, so it is never turned round.
void RollerCoasterController::Follow(float pace) { _follower->Follow(path, {.speed = pace, .lean = kLean}); }

void RollerCoasterController::BeginAt(int point) {
  i = point;
  currentControlPoint = controlPoints[i]->Position();
  distLast = distance(zaffi->Position(), currentControlPoint);
  // Equal distances mean that the first check cannot mistake the car for one already moving away.
  distNow = distLast;
}

Routine RollerCoasterController::CameraSequence() {
  co_await Seconds(kFirstPieceAfter);
  firstPartRollerCoaster->SetOrder(kInFront);
  co_await Seconds(kObstaclesAfter);
  m_Obstacles->SetActive(true);
  const Ref<Object> camera = m_MainCamera->GetObject();
  // The car keeps moving, so each pass drops the old tweens and aims again at where it is now,
  // from the size reached so far. kZoomedSize must lie below kFollowFromSize, or the loop would
  // not end.
  while (m_MainCamera->Size() > kFollowFromSize) {
    Tweens::Of(camera).Kill();
    Tweens::Of(m_MainCamera).Kill();
    MoveTo(camera, zaffi->Position(), kZoomMoveSeconds);
    ValueTo(m_MainCamera->Size(), kZoomedSize, kZoomSeconds,
            {m_MainCamera, [camera = m_MainCamera](float size) { camera->SetSize(size); }});
    co_await Seconds(kZoomStep);
  }
  // Both tweens must be gone before isMoveCamera is set, or they and FollowWithCamera would move
  // the camera against each other.
  Tweens::Of(camera).Kill();
  Tweens::Of(m_MainCamera).Kill();
  isMoveCamera = true;
  co_await Seconds(kSamplingAfter);
  // The sampler measures from this point, so it is set before the routine starts.
  m_ZaffiPosition = zaffi->Position();
  StartRoutine(SampleDirection());
}

Routine RollerCoasterController::SampleDirection() {
  while (true) {
    co_await Seconds(kSampleSeconds);
    const Vec2 now = zaffi->Position();
    const Vec2 moved = now - m_ZaffiPosition;
    // The old position is kept here, so slow movement adds up over several samples until it is
    // long enough to judge.
    if (glm::length(moved) <= kSampleDistance) continue;
    const bool first = direction == None;
    if (std::abs(moved.x) > std::abs(moved.y))
      direction = moved.x < 0 ? ToLeft : ToRight;
    else
      direction = moved.y < 0 ? ToDown : ToUp;
    m_ZaffiPosition = now;
    // Raised only when a direction first becomes known, which is also when swipes begin to work.
    if (first) _onSteer.Raise();
  }
}

void RollerCoasterController::Update() {
  if (!isPause) {
    if (isMove) {
      PassControlPoints();
    } else if (!_isLeaving) {
      _isLeaving = true;
      Dialog();
    }
    if (Time::Now() - timer > kShrinkAfter) {
      // Back to the largest float, so the shrinking starts once per run and not on every frame.
      timer = std::numeric_limits<float>::max();
      ScaleTo(zaffi, startScaleZaffi * kShrunkShare, kShrinkSeconds);
    }
  }
  FollowWithCamera();
  WatchSwipe();
}

void RollerCoasterController::PassControlPoints() {
  distLast = distNow;
  distNow = distance(zaffi->Position(), currentControlPoint);
  // A point is passed when the car is near it and has begun to move away. If all are under
  // kNearPoint, distances of 0.5, 0.3 and 0.4 pass it on the third.
  if (distNow >= kNearPoint || distNow <= distLast) return;
  ++i;
  distLast = distNow;
  if (i < kControlPoints) {
    currentControlPoint = controlPoints[i]->Position();
    distNow = distance(zaffi->Position(), currentControlPoint);
    // Both distances now refer to the new point; comparing it with the old point's distance could
    // count it as passed too early.
    distLast = distNow;
  } else {
    EndRun();
  }
}

// Only marks the arrival; Update sees the cleared isMove and opens the dialog.
void RollerCoasterController::EndRun() {
  isMove = false;
  movePanel->SetActive(false);
  _onArrive.Raise();
}

void RollerCoasterController::FollowWithCamera() {
  if (!isMoveCamera) return;
  const Ref<Object> camera = m_MainCamera->GetObject();
  const Vec2 from = camera->Position();
  const Vec2 to = zaffi->Position();
  const Vec2 way = to - from;
  const float step = speed * Time::Delta();
  // Within one step the camera lands on the car. This prevents overshoot and also keeps a zero
  // vector out of normalize when the two already coincide.
  camera->SetPosition(glm::length(way) <= step ? to : from + glm::normalize(way) * step);
  // The gain is added per frame up to the limit, so the camera starts gently and then catches up.
  speed = std::min(speed + kFollowSpeedGain, kMaxFollowSpeed);
}

// A swipe across the car's way moves it to the lane on that side; one along its way does nothing.
void RollerCoasterController::WatchSwipe() {
  // A press on the interface does not start a swipe, so buttons do not change lanes by accident.
  if (Pointer::WentDown() && !Pointer::IsOnInterface()) {
    m_MouseDownPosition = Pointer::Position();
    isMouseDown = true;
  }
  if (Pointer::WentUp()) isMouseDown = false;
  if (!isMouseDown) return;

  const Vec2 travel = Pointer::Position() - m_MouseDownPosition;
  if (travel.x < -kSwipePixels || travel.x > kSwipePixels) {
    const bool toLeft = travel.x < 0;
    // Sides are the car's own: heading up, a swipe to the left is Left, but heading down the same
    // swipe is Right.
    if (direction == ToUp || direction == ToDown) {
      (toLeft == (direction == ToUp)) ? Left() : Right();
      // One press changes one lane; the next change needs a new press.
      isMouseDown = false;
      return;
    }
  }
  if (travel.y < -kSwipePixels || travel.y > kSwipePixels) {
    const bool down = travel.y < 0;
    // Heading right, a downward swipe is Right; heading left, it is Left. While the direction is
    // None neither test holds, and swipes do nothing.
    if (direction == ToRight || direction == ToLeft) {
      (down == (direction == ToRight)) ? Right() : Left();
      isMouseDown = false;
    }
  }
}

void RollerCoasterController::Left() {
  if (numberOfWay > 0) ChangeLane(numberOfWay - 1);
}

void RollerCoasterController::Right() {
  if (numberOfWay <= 1) ChangeLane(numberOfWay + 1);
}

// Following the new path restores the normal speed, so a lane change also ends a SlowMove.
void RollerCoasterController::ChangeLane(int to) {
  numberOfWay = to;
  path = m_ListOfWays[numberOfWay];
  // A car that has stopped stays where it is.
  if (isMove) Follow(m_MoveSpeedZaffi);
  _onLaneChange.Raise();
}

void RollerCoasterController::SetPiecesOrder(int first, int second) {
  firstPartRollerCoaster->SetOrder(first);
  secondPartRollerCoaster->SetOrder(second);
}

// Endings

void RollerCoasterController::Dialog() {
  ControllerBase::Dialog();
  SetPiecesOrder(0, 0);
  isMoveCamera = false;
}

void RollerCoasterController::PlayAgain() {
  ControllerBase::PlayAgain();
  // The sampler loops without end and the camera routine may still be waiting, so both must stop
  // before CameraSequence is started again.
  StopAllRoutines();
  // A shrink still in progress would otherwise write over the scale restored below.
  Tweens::Of(zaffi).Kill();
  zaffi->SetPosition(startPositionZaffi);
  zaffi->SetLocalScale(startScaleZaffi);
  Follow(m_MoveSpeedZaffi);
  const Ref<Object> camera = m_MainCamera->GetObject();
  Tweens::Of(camera).Kill();
  Tweens::Of(m_MainCamera).Kill();
  m_MainCamera->SetSize(kStartCameraSize);
  camera->SetPosition(kStartCamera);
  // Every obstacle gets its collider back while the group is put away; CameraSequence shows the
  // group again later.
  for (const auto& collider : m_Obstacles->GetAllInChildren<CircleCollider>(Search::All)) collider->SetEnabled(true);
  m_Obstacles->SetActive(false);
  isMoveCamera = false;
  // Swipes wait until the sampler finds a direction again, and onSteer is then raised anew.
  direction = None;
  speed = 1;
  timer = Time::Now();
  isPause = false;
  isMove = true;
  // Without this the next arrival would not open the dialog.
  _isLeaving = false;
  BeginAt(0);
  _cameraSequence = StartRoutine(CameraSequence());
}

void RollerCoasterController::Exit() { ControllerBase::Exit(); }

// For the scene

const std::vector<Vec2>* RollerCoasterController::ControlPointsFor(float aspect) {
  // A 1366 by 768 screen, about 1.779, gets the 16:9 points. A much wider one matches nothing and
  // gets null, and ConfigurateWorld then leaves the points where they are.
  for (const auto& layout : Layouts()) {
    if (std::abs(aspect - layout.aspect) <= kAspectTolerance) return &layout.points;
  }
  return nullptr;
}

void RollerCoasterController::ConfigurateWorld() {
  const auto* points = ControlPointsFor(m_MainCamera->Aspect());
  if (!points) return;
  for (int each = 0; each < kControlPoints; ++each) controlPoints[each]->SetPosition((*points)[each]);
  path = "First";
}

void RollerCoasterController::GoToNextControlPoint() {
  isPause = false;
  Follow(m_MoveSpeedZaffi);
  // Scales from the size saved in StartMove, so that must have run first; the same goes for Scale.
  ScaleTo(zaffi, startScaleZaffi * kNextPointShare, kNextPointSeconds);
  // The index is that of the point ahead, so 3 means that three points have been passed.
  if (i == kSecondPieceAtPoint) ChangeSecondPart();
}

void RollerCoasterController::Scale() { ScaleTo(zaffi, startScaleZaffi * kShrunkShare, kNextPointSeconds); }

void RollerCoasterController::ChangeSecondPart() { secondPartRollerCoaster->SetOrder(kInFront); }

void RollerCoasterController::NormalMove() { Follow(m_MoveSpeedZaffi); }

void RollerCoasterController::SlowMove() {
  Sequence(this).Append(TiltTo(zaffi, {0, 180}, kTurnSeconds)).Append(TiltTo(zaffi, {0, 0}, kTurnSeconds));
  // The pace drops at once, from 4 to 1 for example, without waiting for the one-second tilt and
  // return. It lasts until NormalMove or another call to Follow.
  Follow(m_MoveSpeedZaffi * kSlowShare);
}

void RollerCoasterController::NextScene() { QEL::SceneLoader::SwitchToScene(QEL::Scenes::Map); }

}  // namespace RollerCoaster2
