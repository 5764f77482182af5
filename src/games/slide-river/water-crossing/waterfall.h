#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/bone_follower.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/kit/timing/wait_and_do.h"
#include "games/slide-river/water-crossing/water_line.h"

namespace WaterCrossing {

/// The water crossing's rules. The family cross three streams one after another, from the start bank to a floating
/// block, to a second one, to the far bank: a release of the finger makes the one whose turn it is jump across the
/// next stream. A log in the way, or too long a wait on a block, sends the jumper into the water and back to the
/// start bank. Logs come down the waterfall all the while.
class Waterfall final : public engine::Component {
 public:
  /// The streams, the spots and the family, in crossing order.
  static constexpr int kStreams = 3;
  static constexpr int kSpots = 5;
  static constexpr int kFamily = 4;
  static constexpr int kStartBank = 0;
  static constexpr int kGatheringPoint = 4;
  static constexpr float kJumpHeight = 1.5f;

  /// A jump's path: from the place, over the top halfway, to the place.
  static std::vector<engine::Vec2> JumpPath(engine::Vec2 from, engine::Vec2 to);
  /// Carries a jumper there as the family's leaps go: it takes off with a hop's sound after 0.7 s and lands 0.8 s
  /// later.
  static engine::Tween Leap(engine::Ref<engine::Object> jumper, engine::Vec2 to, engine::AnyOwner owner);

  /// One of the family, as the scene sets them up.
  struct EntityParams {
    engine::Ref<engine::Animator> anim;
    /// Carries the shadow under the member's feet.
    engine::Ref<engine::BoneFollower> shadow;
    engine::Ref<engine::ParticleSystem> waterDive;

    void Describe(engine::Fields& fields);
    /// A hidden shadow stays where it was and has no size.
    void EnableShadow(bool isEnabled) const;
  };

  void Describe(engine::Fields& fields) override;

  /// Ends the game, once: the finish panel opens, and the logs keep coming. The game clock's action.
  void GameOver();
  /// Sends one log down a stream.
  void InitNewWood();
  /// Lets the member jump again, after a landing or an arrival.
  void EnableJump();
  void PlayScareSound();

  engine::Ref<engine::Animator> CurrEntityAnim() const { return entity[currEntity].anim; }
  engine::Object& CurrEntityTran() const { return CurrEntityAnim()->GetObject(); }

  // What the game shows, for its tests and for a scripted child.

  const WaterLine& Stream(int index) const { return waterLines.at(index); }
  WaterLine& Stream(int index) { return waterLines.at(index); }
  /// The member whose turn it is, 0 to 3, and 4 once all are across.
  int CurrentMember() const { return currEntity; }
  /// The spot that the member stands on, or is on the way from.
  int CurrentSpot() const { return currJumpPosition; }
  bool CanJump() const { return isCanJump && !isBlockFalling && !_isGameOver; }
  bool IsGameOver() const { return _isGameOver; }

 private:
  void Validate() const override;
  void Start() override;
  void Update() override;

  engine::Routine Begin();
  void OnRelease();
  void Jump();
  void EndJump();
  /// Waits on a block: it wobbles, then sinks with the member.
  engine::Routine BlockTimer();
  engine::Routine Fall();
  /// The next member runs up to the start bank, and may jump once there.
  void BringNextMember();
  engine::Routine WalkToGatheringPoint(int member);
  /// Moves straight there at the speed of a fall or a swim.
  engine::Routine SwimTo(engine::Ref<engine::Object> body, engine::Vec2 point);

  bool IsOnBlock() const { return currJumpPosition == 1 || currJumpPosition == 2; }
  engine::Ref<engine::Animator> BlockAt(int spot) const;
  void CalmBlock(int index);
  engine::Vec2 Spot(int index) const { return entityPath.at(index)->Position(); }

  std::vector<WaterLine> waterLines;
  std::vector<engine::Ref<engine::Object>> entityPath;
  std::vector<EntityParams> entity;
  engine::Asset<engine::Template> woodTemplate;
  std::vector<engine::Asset<engine::Picture>> woodSprites;
  std::vector<engine::Ref<engine::Animator>> blocks;
  engine::Ref<Zorpinov::WaitAndDo> _gameTimer;
  float _timeGame = 60;

  bool _isGameOver = false;
  int currJumpPosition = 1;
  int currEntity = 0;
  bool isCanJump = false;
  bool skipTimer = false;
  engine::RoutineHandle timer;
  bool isBlockFalling = false;
  std::array<engine::Tween, kFamily> _walks;
};

}  // namespace WaterCrossing
