#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/physics/path_follower.h"
#include "engine/render/camera.h"
#include "engine/render/sorting.h"
#include "engine/scene/action_list.h"
#include "game/kit/mini_game/controller_base.h"

namespace RollerCoaster2 {

/// The three-lane coaster. The car runs along one of three parallel lanes into the distance, shrinking as it goes,
/// while the camera closes in and then follows it. A swipe towards the car's left or right side moves it to the lane
/// on that side. Once the car has passed the last control point, or has come to the end of its lane, the game goes
/// back to the map, with no stars.
class RollerCoasterController final : public Game::ControllerBase {
 public:
  static constexpr int kControlPoints = 8;
  /// A control point counts as passed once the car, having come within this distance, draws away from it.
  static constexpr float kNearPoint = 1;
  /// Finger travel across the car's way, in pixels, beyond which a swipe changes lane.
  static constexpr float kSwipePixels = 70;
  static constexpr float kShrinkAfter = 4;
  static constexpr float kShrinkSeconds = 5.5f;
  /// The car's size far off, and once past a control point further on, as shares of its size where it sets off, so
  /// that the scene's one scale sizes it all the way.
  static constexpr float kShrunkShare = 0.35f;
  static constexpr float kNextPointShare = 0.22f;
  /// The camera sequence: the first piece of track comes to the front, then the obstacles appear and the camera zooms.
  static constexpr float kFirstPieceAfter = 1.6f;
  static constexpr float kObstaclesAfter = 5.5f;
  static constexpr float kZoomStep = 0.1f;
  static constexpr float kZoomMoveSeconds = 1;
  static constexpr float kZoomSeconds = 1.5f;
  static constexpr float kZoomedSize = 1.3f;
  static constexpr float kFollowFromSize = 1.4f;
  static constexpr float kSamplingAfter = 1;
  static constexpr float kSampleSeconds = 0.2f;
  /// Less movement than this between samples leaves the direction as it was.
  static constexpr float kSampleDistance = 0.05f;
  static constexpr float kStartCameraSize = 5;
  static constexpr engine::Vec2 kStartCamera{0, 1};
  static constexpr float kCameraDepth = -10;
  static constexpr float kMaxFollowSpeed = 15;
  static constexpr float kFollowSpeedGain = 0.01f;
  static constexpr int kInFront = 10;

  /// The car's travel on screen, as last sampled.
  enum Direction { None = 0, ToLeft = 1, ToRight = 2, ToDown = 3, ToUp = 4 };

  /// The running scene's; may be empty.
  static engine::Ref<RollerCoasterController> Instance();

  void Describe(engine::Fields& fields) override;

  /// To the lane on the car's left, and to the one on its right; nothing beyond the outer lanes.
  void Left();
  void Right();

  void Dialog() override;
  void PlayAgain() override;
  void Exit() override;

  // For the scene to bind: none of these is called by the rules themselves.
  /// Places the control points for the screen's shape, when it is 4:3, 16:9 or 16:10.
  void ConfigurateWorld();
  void GoToNextControlPoint();
  void Scale();
  void ChangeSecondPart();
  void NormalMove();
  void SlowMove();
  void NextScene();

  const std::string& Path() const { return path; }
  int NumberOfWay() const { return numberOfWay; }
  int NextControlPoint() const { return i; }
  Direction TravelDirection() const { return static_cast<Direction>(direction); }
  bool IsMoving() const { return isMove; }
  bool IsRunning() const { return isMove && !isPause; }
  bool IsCameraFollowing() const { return isMoveCamera; }
  engine::Ref<engine::Object> Car() const { return zaffi; }
  engine::Ref<engine::Camera> MainCamera() const { return m_MainCamera; }
  /// The control points for a screen of that width over height, or none for another shape.
  static const std::vector<engine::Vec2>* ControlPointsFor(float aspect);

 private:
  void Validate() const override;
  void Start() override;
  void Update() override;

  void InitScene();
  void StartMove();
  void Follow(float speed);
  void BeginAt(int point);
  engine::Routine CameraSequence();
  engine::Routine SampleDirection();
  void PassControlPoints();
  void FollowWithCamera();
  void WatchSwipe();
  void ChangeLane(int to);
  void EndRun();
  void SetPiecesOrder(int first, int second);

  // The scene
  engine::Ref<engine::Object> zaffi;
  std::vector<engine::Ref<engine::Object>> controlPoints;
  engine::Ref<engine::Object> movePanel;
  engine::Ref<engine::Sorted> firstPartRollerCoaster;
  engine::Ref<engine::Sorted> secondPartRollerCoaster;
  engine::Ref<engine::Camera> m_MainCamera;
  engine::Ref<engine::Object> m_Obstacles;
  float m_MoveSpeedZaffi = 1.2f;
  std::vector<std::string> m_ListOfWays{"Thierd", "First", "Second"};
  engine::ActionList<> _onRun;         ///< the count-down is over and the car sets off
  engine::ActionList<> _onSteer;       ///< the car's travel is known, so swipes count from now on
  engine::ActionList<> _onLaneChange;  ///< for the riders and the rattle
  engine::ActionList<> _onArrive;      ///< the run is over

  // The state of play
  engine::Ref<engine::PathFollower> _follower;
  float timer = std::numeric_limits<float>::max();
  bool isMove = false;
  engine::Vec2 currentControlPoint{0};
  float distLast = 0;
  float distNow = 0;
  engine::Vec2 startPositionZaffi{0};
  engine::Vec2 startScaleZaffi{1};
  std::string path = "First";
  bool isMoveCamera = false;
  int numberOfWay = 1;
  int i = 0;
  float speed = 1;
  engine::Vec2 m_ZaffiPosition{0};
  int direction = None;
  engine::Vec2 m_MouseDownPosition{0};
  bool isMouseDown = false;
  bool _isLeaving = false;
  engine::RoutineHandle _cameraSequence;
};

}  // namespace RollerCoaster2
