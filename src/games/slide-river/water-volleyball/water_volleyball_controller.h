#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/event.h"
#include "engine/render/dim.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/shows/countdown.h"
#include "games/slide-river/water-volleyball/ball.h"
#include "games/slide-river/water-volleyball/characters.h"

namespace WaterVolleyball {

/// How likely the opponent is to run to where the child's hit will land: one chance for each hit of a rally, the last
/// of them for all later ones.
class EnemyChanceController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// The chance of this step. Without any chances the opponent always guesses right.
  float Probability() const;
  /// Back to the first step, for a new rally.
  void ClearProbability() { _index = 0; }
  void NextStep();

 private:
  std::vector<float> _chances;
  int _index = 0;
};

/// The rules of the match. After each countdown the opponent serves; the ball that lands in the water scores for the
/// side that hit it last. At three points, or when the clock runs out, the results window shows the score and its OK
/// leads to the stars.
class WaterVolleyballController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Gives a point, flies a sparkle to its icon, and ends the match at the winning score.
  void CountPoints(bool isPlayerPoint);
  /// Starts the results, once.
  void CallResultsWindow();
  /// The results window's OK: shuts the window and opens the stars.
  void OkButtonEvent();

  int PlayerPoints() const { return playerPoints; }
  int EnemyPoints() const { return enemyPoints; }
  bool IsPlayerWin() const { return isPlayerWin; }
  bool IsWindowShowed() const { return isWindowShowed; }
  bool IsRallyOn() const { return canCountTime; }
  bool CanOkBePressed() const { return okCanBePressed; }
  /// Offered to listeners, with the child's points and the opponent's; nothing raises it.
  engine::Event<int, int>& OnPointsCount() { return _onPointsCount; }

 private:
  void Validate() const override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Countdown_OnComplete();
  void Ball_OnFallInWater();
  void PlayerTriggerChecker_OnBallInReach();
  void EnemyTriggerChecker_OnBallInReach();

  engine::Routine NextRally();
  engine::Routine GameOver();
  /// The whole seconds left.
  void ShowClock();
  void FlyToIcon(const std::vector<engine::Ref<engine::Image>>& icons, int index);
  /// Lights the icons of that many points at once.
  static void LightIcons(const std::vector<engine::Ref<engine::Image>>& icons, int points);
  float DrawAngle() const;
  /// Plays the clip on the results window's character, if it has it.
  void ShowMenuCharacter(std::string_view clip);
  float Share() const;

  engine::Ref<Game::Scripts::Common::Countdown> _countdown;
  engine::Ref<Ball> _ball;
  engine::Ref<BallInTriggerChecker> _playerTriggerChecker;
  engine::Ref<BallInTriggerChecker> _enemyTriggerChecker;
  std::vector<engine::Ref<engine::Object>> _playerTargets;
  std::vector<engine::Ref<engine::Object>> _enemyTargets;
  engine::Ref<EnemyMovementController> _enemyMovementController;
  std::vector<float> _ballAngles{45, 60};
  engine::Ref<EnemyChanceController> _enemyChanceController;
  engine::Ref<engine::SkeletonAnimation> enemyCharacterSkeleton;
  engine::Ref<engine::SkeletonAnimation> nomboCharacterSkeleton;
  std::vector<std::string> avaliableSkins;
  int pointsToWin = 3;
  int enemyPoints = 0;
  int playerPoints = 0;
  std::vector<engine::Ref<engine::Image>> playerBallIcons;
  std::vector<engine::Ref<engine::Image>> enemyBallIcons;
  float playTimeSec = 0;
  engine::Ref<engine::ParticleSystem> ballEffect;
  engine::Ref<engine::Text> timer;
  bool isPlayerWin = false;
  bool isWindowShowed = false;
  engine::Ref<engine::Dim> black;
  engine::Color blackFade = engine::Color::Hex(0x000000, 0.6f);
  /// What shows the child how to play, and the arrows it plays with, put away once the results begin.
  std::vector<engine::Ref<engine::Object>> hints;
  engine::Ref<engine::Object> resultsWindow;
  engine::Ref<engine::Object> ticketIcon;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::SkeletonAnimation> menuCharacter;
  engine::Ref<engine::ParticleSystem> starts;
  engine::Ref<engine::Text> result;
  bool canCountTime = false;
  bool gameOver = false;
  engine::Event<int, int> _onPointsCount;
  bool okCanBePressed = false;
  engine::RoutineHandle gameOvertine;
};

}  // namespace WaterVolleyball
