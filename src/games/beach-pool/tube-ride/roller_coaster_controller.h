#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/kit/mini_game/controller_base.h"

namespace RollerCoaster {

/// The tube ride. The girl jumps into a long winding tube that flows past her while the camera follows its bends;
/// stars are counted, obstacles slow the tube for a moment, and at its end she glides out into a pool.
class RollerCoasterController final : public Game::ControllerBase {
 public:
  /// Where the tube flows to: its whole length.
  static constexpr engine::Vec2 kTarget{0, -205};
  /// The share of the speed left after an obstacle, in per cent, and for how long.
  static constexpr float kObstaclePercent = 40;
  static constexpr float kSlowSeconds = 1;

  static constexpr char kStartLine[] = "n-60";
  static constexpr char kEndLine[] = "n-11";
  static constexpr char kStarSoundLine[] = "fx-8";
  static constexpr char kRideSoundLine[] = "fx-19";

  /// The scene's controller, once it has started.
  static engine::Ref<RollerCoasterController> Instance();

  void Describe(engine::Fields& fields) override;

  void PlayAgain() override;
  /// Whether the girl is right of the marker that the camera heads for.
  bool ChekPosition() const;
  void CollisionWithObstacle();
  void IncreaseStar();

  bool IsPaused() const { return isPause; }
  void SetPaused(bool paused) { isPause = paused; }
  /// Whether the girl rides in the tube, whether or not it is paused for the first star.
  bool IsRiding() const { return _isRiding; }
  bool IsOver() const { return _isOver; }
  float MoveSpeed() const { return m_MoveSpeed; }
  float MaxMoveSpeed() const { return m_MaxMoveSpeed; }
  int CountStar() const { return m_CountStar; }
  int Index() const { return index; }
  engine::Ref<engine::Object> Track() const { return m_Track; }
  engine::Ref<engine::Object> Zaffi() const { return m_Zaffi; }
  engine::Ref<engine::Object> Camera() const { return _camera; }
  const std::vector<engine::Ref<engine::Object>>& TraceParts() const { return m_ListOfPartForTrack; }

 private:
  void Validate() const override;
  void Start() override;
  void Update() override;

  void InitScene();
  engine::Routine JumpIn();
  engine::Routine NormalSpeed();
  engine::Routine ZaffiSounds();
  engine::Routine EndRide();
  void Ride();
  void Face();
  void FollowTube();
  void KeepWaterNearby();
  void Glide();
  void OnZaffiEvent(std::string_view event);
  void OnZaffiComplete(std::string_view clip);

  engine::Ref<engine::Object> m_Track;
  engine::Ref<engine::Object> m_Zaffi;
  engine::Ref<engine::SkeletonAnimation> m_ZaffiSkeletonAnimation;
  engine::Ref<engine::Object> _camera;
  std::vector<engine::Ref<engine::Object>> m_TraceParts;
  float m_MoveSpeed = 4;
  engine::Ref<engine::Text> m_Star;
  int m_CountStar = 0;
  engine::Ref<engine::Object> m_LastPosition;
  engine::Ref<engine::Object> m_StartPosition;
  std::vector<engine::Ref<engine::SkeletonAnimation>> m_Swimmers;
  std::vector<engine::Ref<engine::Object>> m_Water;
  float m_MaxMoveSpeed = 4;
  std::vector<engine::Ref<engine::Object>> m_ListOfPartForTrack;
  float m_Border = 10;
  int index = 0;
  int indexPreviousEmotions = -1;
  bool isLastMove = false;
  float timeJumpAnimation = 0;
  float timeJumpEvent = 0;
  std::vector<std::string> m_Emotions = {"ep-vk-24", "ep-vk-29", "ep-vk-30", "ep-vk-32"};
  float timeLastChange = 0;
  engine::RoutineHandle m_Coroutine;
  engine::RoutineHandle _chatter;
  /// The water thrown up around her ring, only while she rides the tube.
  engine::Ref<engine::Object> _spray;
  bool _isRiding = false;
  bool _isOver = false;
};

}  // namespace RollerCoaster
