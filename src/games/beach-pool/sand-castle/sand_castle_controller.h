#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/routine.h"
#include "engine/render/dim.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/action_list.h"
#include "engine/scene/template.h"
#include "game/kit/mini_game/controller_base.h"
#include "game/kit/throwing/trajectory.h"
#include "game/kit/timing/wait_and_do.h"
#include "games/beach-pool/sand-castle/ball.h"
#include "games/beach-pool/sand-castle/castle.h"

namespace SandCastle {

/// The sand-castle siege. The child pulls a ball back in the slingshot, sees where it will fly and lets go; blocks
/// burst, bombs blow the castle apart, and a ball that reaches the chest opens it for a toy and brings the next castle.
/// Three chests, or the clock, end the game.
class SandCastleController final : public Game::ControllerBase {
 public:
  static constexpr int kBallCount = 3;
  static constexpr int kChestsToWin = 3;

  /// The running scene's; may be empty.
  static engine::Ref<SandCastleController> Instance();

  void Describe(engine::Fields& fields) override;

  // For the castle and the balls

  /// Passes a blast to the castle in play.
  void Explosion(engine::Vec2 position, float power);
  /// A bomb went off there.
  void BombBlast(engine::Vec2 position, float power);
  /// Shows a burst there.
  void Burst(engine::Vec2 position);
  /// A ball flew out of the field there.
  void BallLeftField(engine::Object& ball);
  /// A ball hit something: the gull is quiet from now on, and play goes on.
  void StopMove();
  /// Whether a ball that reaches the chest now opens it.
  bool CanOpenChest() const { return !_isGameOver && !_isChestOpening; }
  /// A ball reached the chest.
  void ChekPlayGame();
  void HideBalls();

  // For the scene

  /// The clock's time-out.
  void GameOver();
  void Dialog() override;
  void PlayAgain() override;
  /// For the home button: stops the game where it is.
  void ExitButton();

  // What a watcher may read

  engine::Ref<Ball> CurrentBall() const { return currentBall; }
  engine::Vec2 RestPoint() const { return ballsBoundPoint->Position(); }
  engine::Vec2 ChestPosition() const { return chestPosition; }
  float MaxDistance() const { return maxDistance; }
  float PushForce() const { return pushForce; }
  float NotThrowBallXMax() const { return _notThrowBallXMax; }
  /// Whether the ball waits in the sling, so that a press on it would aim it now.
  bool IsReadyToShoot() const;
  bool IsAiming() const { return isTap; }
  bool IsGameOver() const { return _isGameOver; }
  int ChestsOpened() const { return _lvlsCount; }
  engine::Ref<Castle> CurrentCastle() const { return currentCastle; }
  const std::vector<engine::Asset<engine::Picture>>& Toys() const { return m_Toys; }

 private:
  void Validate() const override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void InitScene();
  engine::Routine ClockAfterTheRules();
  void StartPlay();
  void StripsInit();
  void ResetStrips();
  void SetStrips(engine::Vec2 position);
  void PutAtRest(Ball& ball) const;

  void OnDragStart();
  void OnDrag();
  void OnDragEnd();
  /// Lets go of an aim without a shot.
  void CancelAim();
  void ChangeBall();
  void MoveBallToShotPoint();
  engine::Routine BallActivator();

  engine::Routine OpenChest();
  void OnComplete(std::string_view animation);
  void GenerateNewCastle();
  void ActivateRandomCastle();
  engine::Routine Finish();
  void SetChestLayer(std::string_view layer);
  void KillTweens();

  engine::Vec2 FingerInWorld() const;

  // The scene
  engine::Ref<Zorpinov::WaitAndDo> _gameTimer;
  std::vector<engine::Ref<Castle>> m_Castles;
  std::vector<engine::Ref<Ball>> balls;
  engine::Asset<engine::Template> explosion;
  engine::Ref<engine::ParticleSystem> explosionParticle;
  engine::Ref<engine::SkeletonAnimation> m_ChestSkeletonAnimation;
  engine::Ref<engine::SkeletonAnimation> m_Lock;
  engine::Ref<engine::SpriteRenderer> m_ChestForwardPart;
  /// Solid over the chest, so that sand can stand on it; out of the way while the chest is shown.
  engine::Ref<engine::Collider> _chestCover;
  /// Dims the beach behind the chest while it is shown at the front.
  engine::Ref<engine::Dim> _chestShade;
  engine::Ref<engine::SpriteRenderer> m_Toy;
  std::vector<engine::Asset<engine::Picture>> m_Toys;
  engine::Ref<engine::Object> hint;
  engine::Ref<engine::ParticleSystem> smoke;
  engine::Ref<Game::Trajectory> trajectory;
  std::vector<engine::Ref<engine::LineRenderer>> lineRenderers;
  std::vector<engine::Ref<engine::Object>> stripPositions;
  /// Where the bands meet: it holds the ball from the front, across the pull.
  engine::Ref<engine::Object> _pouch;
  engine::Ref<engine::Object> ballsBoundPoint;
  engine::ActionList<> _onChest;  ///< for the onlookers

  // Tuning
  float _gameTime = 60;
  float _notThrowBallXMax = -8.2f;
  float maxDistance = 2;
  float pushForce = 6;

  // The state of play
  engine::Ref<Ball> currentBall;
  int currentBallIndex = 0;
  int _lvlsCount = 0;
  int m_PreviusNumberToy = 0;
  engine::Ref<Castle> currentCastle;
  engine::Vec2 chestPosition{0};
  engine::Vec2 toyPosition{0};
  std::array<engine::Vec2, kBallCount> startPositionBullets{};
  bool _isGameOver = false;
  bool _isChestOpening = false;
  engine::RoutineHandle _birdCalls;
  engine::RoutineHandle _chestSequence;

  bool isDragging = false;
  bool isTap = false;
  engine::Vec2 startPoint{0};
  engine::Vec2 endPoint{0};
  engine::Vec2 mPos{0};
  engine::Vec2 direction{0};
  float pullDistance = 0;
  engine::Vec2 force{0};
};

}  // namespace SandCastle
