#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "framework/audio/playing_sound.h"
#include "game/flow/story/family.h"

namespace StartVideo {

class TicketKiosk;

/// The story's sub-scenes, in the order of `m_Scenes`.
enum class SubScene { Morning, Drive, Kiosk, DriveBack, HomeTalk, ParkExit, SecondHomeTalk };

/// The director of the story. From the menu: the morning at home, the drive, the kiosk. From anywhere else: the walk
/// out of the park, the drive back, a talk at home, the kiosk. Every visit ends in dress-up.
class MovieController final : public engine::Component {
 public:
  /// The director of the running story; empty in any other scene.
  static engine::Ref<MovieController> Instance();
  /// Whether the child has skipped the story or come home once in this run, after which it is told more briefly.
  static bool IsFastCutScene();

  void Describe(engine::Fields& fields) override;

  /// Drops the rest of the story and leaves for dress-up.
  void SkipVideo();
  /// Leaves for dress-up, as soon as no other transition is in the way.
  void LoadNextScene();

  // For the sub-scenes.

  /// Shows that sub-scene alone, with the outdoor backdrop if it plays outdoors. The drive and the kiosk, after
  /// which only the kiosk comes, end the others.
  void ViewScene(SubScene shown);
  /// Runs the step behind a short fade, unless the story is skipped first.
  void Config(engine::Action step);
  /// Starts a voice line, which the skip will stop.
  QEL::PlayingSound Say(std::string line, float volume = 1);
  void HideSkip() { m_Skip->SetActive(false); }
  void SetCameraPosition(engine::Vec2 position) { m_MainCamera->GetObject().SetPosition(position); }
  engine::Ref<engine::Camera> MainCamera() const { return m_MainCamera; }
  /// Empty when the interface needs no camera of its own.
  engine::Ref<engine::Camera> GUICamera() const { return m_GUICamera; }

 private:
  /// What the story remembers for the whole run.
  struct Memory {
    engine::Ref<MovieController> Instance;
    bool _isFastCutScene = false;
    bool _isScene5First = false;  ///< which talk at home comes next
    float _startCameraSize = 0;   ///< the camera's size at home
  };
  static Memory& Remembered();

  void Validate() const override;
  void Awake() override;
  void Start() override;

  void TopUpTickets();
  engine::Routine LeaveForDressUp();
  /// Puts the morning's family on the markers.
  void Init(const Markers& markers);
  void PutBallAway();

  // At home: movie_controller_home.cpp
  void ValidateHome() const;
  void Scene1_Config();
  engine::Routine Scene1_Start();
  engine::Routine FatherWalksIn();
  void Scene5_Config();
  engine::Routine Scene5_Dialog();
  engine::Routine Scene5_2_Dialog();
  engine::Routine TalkOfGoingAgain(HomeFamily family);
  engine::Routine Cheer(Actor child, std::string line);
  void EndHomeTalk();

  // On the road: movie_controller_road.cpp
  void ValidateRoad() const;
  void Scene2_Config();
  engine::Routine Scene2_Move();
  void FollowDrive(float seconds);
  void PullUp();
  void Scene6_Config();
  engine::Routine Scene6_Dialog();
  void LeavePark();
  void Scene4_Config();
  engine::Routine Scene4_MoveBack();

  // The two ways to the kiosk: from the car without a fade, and from home behind one.
  void Scene3_Start();
  void Scene3_Config();

  engine::Ref<engine::Camera> m_GUICamera;
  engine::Ref<engine::Camera> m_MainCamera;
  std::array<engine::Ref<engine::Object>, 7> m_Scenes;
  engine::Ref<engine::Object> _scene_2_3_4_6;  ///< the outdoor backdrop
  engine::Ref<engine::Object> _daySky;
  engine::Ref<engine::Object> _eveningSky;
  engine::Ref<engine::Object> m_Skip;
  engine::Ref<TicketKiosk> _kiosk;

  HomeFamily s1;
  Family s2;
  Family s4;
  HomeFamily s5;
  HomeFamily s5_2;
  Family s6;

  Markers m_Scene1_StartPosition;
  Markers m_Scene5_StartPosition;
  Markers m_Scene6_StartPosition;
  engine::Ref<engine::Object> m_FatherFinishPosition;
  engine::Ref<engine::Object> m_Scene6_MovePosition;
  engine::Ref<engine::Object> m_BallScene1_5;

  Actor m_CarSkeletonScene2;  ///< a car's parent is what moves
  Actor m_CarSkeletonScene4;
  engine::Ref<engine::Object> _s2_CarCameraView;  ///< what the camera follows, between the two below
  engine::Ref<engine::Object> _s2_CarCameraViewNear;
  engine::Ref<engine::Object> _s2_CarCameraViewFar;
  engine::Ref<engine::Object> _s4_CarCameraView;

  std::vector<std::string> m_FirstPhrase = {"vk-7", "vk-8", "vk-9"};
  std::vector<std::string> m_SecondPhrase = {"vk-10", "vk-11", "vk-12"};
  std::vector<std::string> m_ThierdPhrase = {"dv-16", "dv-17", "dv-18"};

  std::string audio;  ///< the voice line started last
  bool _isLeaving = false;
};

}  // namespace StartVideo
