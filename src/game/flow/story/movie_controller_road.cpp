// The sub-scenes outdoors: the drive to the park, the walk out of it, and the drive back.

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/flow/story/movie_controller.h"

namespace StartVideo {

using namespace engine;
using namespace QEL;

namespace {

constexpr float kCloseShot = 4.5f;
constexpr float kWideShot = 7.5f;
constexpr float kBreath = 0.2f;

constexpr float kBeforeDrive = 0.05f;
constexpr float kParkingX = -30;
constexpr float kVolumeOverEngine = 1.2f;
constexpr float kDriveAfterNarration = 1;
constexpr float kParkedSeconds = 1;
constexpr float kSwingOutShare = 0.3f;  // of the drive; for the rest the camera swings back

constexpr float kExitShot = 6;
constexpr Vec2 kExitCameraPosition{-2, 0};
constexpr float kBeforeWalk = 0.1f;
constexpr float kSecondsPerUnitWalked = 0.25f;
// At 0.25 s a unit, 3 s are 12 units of walking. The father's way must be longer than that for the
// cut to have a delay above zero.
constexpr float kCutBeforeArrival = 3;

constexpr float kHomeX = -150;
// The longest that the car can be seen moving: the chat normally ends the drive, so kHomeX sets
// the speed more than a place of arrival.
constexpr float kDriveBackSeconds = 18;
constexpr float kBeforeChat = 1;

constexpr char kRide[] = "cutSc_car_sit";
constexpr char kRideAndTalk[] = "cutSc_car_sit_talk";
constexpr char kWalk[] = "Walk";
constexpr char kDriving[] = "Driving";
constexpr char kDrivingEnd[] = "DrivingEnd";

// The parent is moved in place of the car, which leaves the transform of the skeleton's own object
// alone. ValidateRoad makes sure that there is a parent.
Ref<Object> MoverOf(Actor car) { return car->GetObject().Parent(); }

}  // namespace

void MovieController::ValidateRoad() const {
  for (const Actor& rider : s2.All()) rider->RequireClips({kRide});
  for (const Actor& rider : s4.All()) rider->RequireClips({kRide, kRideAndTalk});
  for (const Actor& walker : s6.All()) walker->RequireClips({kWalk});
  m_CarSkeletonScene2->RequireClips({kDriving, kDrivingEnd});
  if (!MoverOf(m_CarSkeletonScene2) || !MoverOf(m_CarSkeletonScene4))
    throw std::invalid_argument("a car needs a parent to move");
}

void MovieController::Scene2_Config() {
  Config({this, [this] {
            m_MainCamera->SetSize(kCloseShot);
            ViewScene(SubScene::Drive);
            StartRoutine(Scene2_Move());
          }});
}

Routine MovieController::Scene2_Move() {
  // The marker goes to its far place before the camera copies it. The camera is not updated again
  // until FollowDrive starts its tweens, so this is the view during the short wait.
  _s2_CarCameraView->SetLocalPosition(_s2_CarCameraViewFar->LocalPosition());
  SetCameraPosition(_s2_CarCameraView->Position());
  co_await Seconds(kBeforeDrive);

  for (const Actor& rider : s2.All()) LoopAtRandomFrame(rider, kRide);
  Loop(m_CarSkeletonScene2, kDriving);
  // The narration sets the length of the drive. With 9 s of speech the car rolls for 10 s, the
  // camera swings out for 3 s and back for 7 s, and the next scene starts at 11 s.
  const float seconds = Say("n-49", kVolumeOverEngine).TimeLeft() + kDriveAfterNarration;
  AudioController::PlaySound("fx-6", StreamGroup::FX, 1, true);
  MoveXTo(MoverOf(m_CarSkeletonScene2), kParkingX, seconds)
      .SetEase(Ease::Linear)
      .OnComplete({this, &MovieController::PullUp});
  FollowDrive(seconds);
  co_await Seconds(seconds + kParkedSeconds);

  Scene3_Start();
}

// Moves the marker and lets the camera copy it. The marker's height goes steadily to the near
// place, while its x goes there and back, so it ends at the far x and the near y. The axes have
// separate tweens because their timing differs.
void MovieController::FollowDrive(float seconds) {
  const Vec2 near = _s2_CarCameraViewNear->LocalPosition();
  // Runs after FollowDrive has returned, so it holds its own copy of the duration.
  const auto swingBack = [this, seconds] {
    LocalMoveXTo(_s2_CarCameraView, _s2_CarCameraViewFar->LocalPosition().x, (1 - kSwingOutShare) * seconds)
        .SetEase(Ease::InOutCubic);
  };
  LocalMoveYTo(_s2_CarCameraView, near.y, seconds).SetEase(Ease::Linear);
  LocalMoveXTo(_s2_CarCameraView, near.x, kSwingOutShare * seconds).OnComplete({this, swingBack});
  // The zoom lasts as long as the drive, so its update also serves to carry the camera along from
  // start to end.
  SizeTo(m_MainCamera, kWideShot, seconds).SetEase(Ease::Linear).OnUpdate({this, [this] {
                                                                             SetCameraPosition(
                                                                                 _s2_CarCameraView->Position());
                                                                           }});
}

// Called when the car's tween completes. The engine sound has to be stopped here by name, and the
// final clip is played once in place of the driving loop.
void MovieController::PullUp() {
  AudioController::StopSound("fx-6");
  AudioController::PlaySound("fx-7");
  m_CarSkeletonScene2->SetAnimation(0, kDrivingEnd, false);
}

void MovieController::Scene6_Config() {
  Game::DataScript::Instance()->m_isNewMap = true;
  m_MainCamera->SetSize(kExitShot);
  SetCameraPosition(kExitCameraPosition);
  ViewScene(SubScene::ParkExit);
  StartRoutine(Scene6_Dialog());
}

Routine MovieController::Scene6_Dialog() {
  Init(m_Scene6_StartPosition);  // the morning's family, unseen, marks where each walk is measured from
  co_await Seconds(kBeforeWalk);

  const Vec2 goal = m_Scene6_MovePosition->Position();
  // Measures from the morning figure, not from the walker who will cover the way. A walker who
  // starts level with that figure moves at 4 units a second; one placed elsewhere keeps the time
  // and so gets another speed.
  const auto secondsFrom = [goal](Actor start) {
    return glm::distance(start->GetObject().Position(), goal) * kSecondsPerUnitWalked;
  };
  // The two lists are paired by index: s1 must have at least as many figures as s6, in the same
  // order.
  const auto starts = s1.All();
  const auto walkers = s6.All();
  for (int i = static_cast<int>(walkers.size()) - 1; i >= 0; --i) {
    LoopAtRandomFrame(walkers[i], kWalk);
    MoveTo(walkers[i]->GetObject(), goal, secondsFrom(starts[i])).SetEase(Ease::Linear);
  }
  // A father 40 units away would need 10 s, so the cut comes after 7 s, with the family still
  // walking.
  DelayedCall(secondsFrom(s1.FatherSkeleton) - kCutBeforeArrival, {this, &MovieController::LeavePark}, Clock::Real);
}

void MovieController::LeavePark() {
  if (IsFastCutScene()) {
    Scene5_Config();
  } else {
    Scene4_Config();
  }
  // Kills the walkers' own tweens and not all of them, because the next sub-scene has already been
  // asked for and may have started some. The tweens are found by the object that MoveTo was given.
  for (const Actor& walker : s6.All()) Tweens::Of(&walker->GetObject()).Kill();
}

void MovieController::Scene4_Config() {
  Config({this, [this] {
            ViewScene(SubScene::DriveBack);
            StartRoutine(Scene4_MoveBack());
          }});
}

Routine MovieController::Scene4_MoveBack() {
  const Ref<Object> mover = MoverOf(m_CarSkeletonScene4);
  const auto follow = [this] { SetCameraPosition(_s4_CarCameraView->Position()); };
  m_MainCamera->SetSize(kWideShot);
  m_CarSkeletonScene4->SetAttachment("Licence_plate", "LicencePlateFlip");  // the car is mirrored, its letters not
  MoveXTo(mover, kHomeX, kDriveBackSeconds).SetEase(Ease::Linear).OnUpdate({this, follow});
  // Places the camera at once, without waiting for the tween's first update.
  follow();
  co_await Seconds(kBeforeChat);

  // Starts a line and returns the wait for its length and a breath. The text is read before the
  // return, so the reference need not outlive the call.
  const auto say = [this](const std::string& line) {
    Say(line);
    return Seconds(AudioController::GetSoundLength(line) + kBreath);
  };
  Loop(s4.NomboSkeleton, kRideAndTalk);
  co_await say(Random().Pick(m_FirstPhrase));
  co_await say(Random().Pick(m_SecondPhrase));
  Loop(s4.NomboSkeleton, kRide);

  Loop(s4.FatherSkeleton, kRideAndTalk);
  co_await say("dv-15");
  Loop(s4.FatherSkeleton, kRide);

  // The drive lasts 18 s and the chat may be shorter. Left running, its update would keep pulling
  // the camera to the car after Scene5_Config has placed it at home.
  Tweens::Of(mover).Kill();
  Scene5_Config();
}

}  // namespace StartVideo
