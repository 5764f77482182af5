#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/world_text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/shows/balloons_controller.h"
#include "games/volleyball-springboard/springboard/kit.h"
#include "games/volleyball-springboard/springboard/panels.h"

namespace JumpingFromSpringboard {

/// One trick of the flight: the jumper's motion, and what a matching swipe earns.
struct TrickDescription {
  float trickPoints = 0;
  std::string trickName;
  int id = 0;
  bool isTrickUsed = false;

  void Describe(engine::Fields& fields);
};

/// The springboard game, on the camera that follows the jumpers. The family jump one after another; while each flies,
/// an arrow asks for a swipe, and a swipe that way plays a trick and earns its points. The first flight waits in the
/// air for the first right swipe. Then the podium, by points.
class Scene10 final : public engine::Component {
 public:
  enum class Scene10_GameType { none, run, up, down, afterFall };
  enum class SwipeDirection { none, left, right, up, down };

  /// The direction that a stroke of the finger fires, in screen points, if it fires one yet.
  static SwipeDirection ReadStroke(engine::Vec2 delta);
  /// A flight motion of the list other than the last one, if the list has another; with none, the last one again.
  static std::string NextFlight(std::vector<std::string> choice, const std::string& last);

  static engine::Ref<Scene10> Instance();

  void Describe(engine::Fields& fields) override;

  // The jump
  engine::Routine JumpGame(engine::Ref<PlayerController> jumper);
  /// The flight motion to play next, never the last one again while there is another.
  std::string GetRandomJumpFlyAnimation();
  void PlayersTurnLeft();
  void Shout(PlayerController& jumper);
  std::string PhraseAfterFall(const PlayerController& jumper) const;
  void DropSplash(const PlayerController& jumper, bool swipeDone);
  engine::Routine SwimAway(engine::Ref<PlayerController> jumper, engine::Ref<engine::Object> holder, std::string to);
  engine::Routine RunShout(engine::Ref<PlayerController> jumper);
  void ShoutEnd(engine::Ref<PlayerController> /*jumper*/) {}

  // Tricks
  SwipeDirection GetRandomSwipe();
  void SetTargetSwipeDirection();
  void SwipeRawDone();
  void HideResetRawTask();
  void Right();
  void Left();
  void Up();
  void Down();
  void Hit();
  void DoTrick(SwipeDirection direction);
  void RefreshTextPoints(float points);
  const TrickDescription* GetRandomTrick();
  static float GetAngle(engine::Vec2 from, engine::Vec2 to);
  static float RadToDegree(float r) { return r * 180 / 3.1415927f; }

  // The podium
  void ShowCharacter(PlayerController& player, float offsetX);
  std::string GetPhraseWinnerName(const PlayerController& player) const;

  // For the scripted player and the tests.
  Scene10_GameType GameType() const { return currentGameType; }
  SwipeDirection Target() const { return targetSwipeDirection; }
  bool IsSwipeEnabled() const { return bIsSwipeEnabled; }
  bool IsTrickPlaying() const { return currentTrick.has_value(); }
  bool IsHeldForTutorial() const { return !isTutorialComplete; }
  engine::Ref<PlayerController> CurrentCharacter() const { return currentCharacter; }
  const std::vector<engine::Ref<PlayerController>>& JumpedPlayers() const { return _jumpedPlayers; }

 private:
  void Validate() const override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  engine::Routine Process();
  engine::Routine Tramplin(engine::Ref<PlayerController> jumper);
  engine::Routine WaitForJumperSwimAway(engine::Ref<PlayerController> jumper);
  engine::Routine Rise(engine::Ref<PlayerController> jumper, engine::Vec2 target);
  engine::Routine FallAndDive(engine::Ref<PlayerController> jumper, float takeOffY);
  engine::Routine Surface(engine::Ref<PlayerController> jumper);
  engine::Routine Tutorial();
  engine::Routine DoRandomHelperTrick();
  engine::Routine PushText(float points);
  engine::Routine JoyEffect(engine::Ref<PlayerController> player);
  engine::Routine ShowConfetti();
  engine::Routine GirlSays(std::string clip);
  void GirlStarts(std::string_view clip);
  void OnTutorialButton();
  void ReadSwipe();
  void WatchTrick();
  void PlayFlight(bool loop);
  bool HasFamily() const;
  std::vector<engine::Ref<PlayerController>> Family() const;
  void Pose(const engine::Ref<PlayerController>& player, std::string_view clip);
  void LogTrick(size_t index) const;
  void Swiped(SwipeDirection direction, size_t trickToLog);

  // Set by the scene.
  engine::Ref<engine::Image> _fadeImage;
  float _fadeTime = 1;
  float _cameraOffset = 2;
  engine::Ref<engine::Object> _waterSurface;
  engine::Ref<engine::Object> _hidePosition;
  engine::Ref<engine::Object> _showPosition;
  engine::Ref<engine::Object> _textPosition;
  engine::Ref<Game::Scripts::BalloonsController> _balloonsController;
  std::vector<engine::Ref<engine::ParticleSystem>> _confetti;
  std::vector<std::string> _jumpFlyUpAnimations;
  std::vector<std::string> _jumpFlyDownAnimations;
  engine::Ref<engine::Text> TextPoints;
  engine::Ref<engine::SkeletonAnimation> animTramplin;
  engine::Ref<engine::Button> ButtonPauseTutorial;
  engine::Ref<JumperInfo> _info;
  engine::Ref<Panel> _infoPanel;
  engine::Ref<Panel> _scorePanel;
  std::vector<TrickDescription> list_Tricks;
  std::vector<engine::Asset<engine::Template>> list_Splashes;
  float flySpeed = 5;
  engine::Ref<engine::Object> m_Pedistal;
  std::vector<std::string> m_JumpAnimations = {"JumpBump",       "JumpSwallow", "JumpDescent", "JumpDive",
                                               "JumpDudka",      "JumpFlip",    "JumpGrimase", "JumpPanic",
                                               "JumpRastopyrka", "JumpSuperman"};

  // Found as the scene starts.
  engine::Ref<PlayerController> zafiController;
  engine::Ref<PlayerController> orvikController;
  engine::Ref<PlayerController> mamaController;
  engine::Ref<PlayerController> papaController;
  engine::Ref<engine::Object> trSplashPoint;
  engine::Ref<engine::Object> trPointDive;
  engine::Asset<engine::Template> goSourceText;
  engine::Ref<engine::Animator> animTaskRaw;
  bool controlIsHard = false;

  // The jump under way.
  bool bIsSwipeEnabled = false;
  engine::Ref<PlayerController> currentCharacter;
  bool isTutorialNeed = true;
  engine::Tween _tweenMoveCharacter;
  SwipeDirection targetSwipeDirection = SwipeDirection::none;
  bool isCorrectSwipe = false;
  Scene10_GameType currentGameType = Scene10_GameType::none;
  engine::Ref<engine::SkeletonAnimation> animCurrentPlayer;
  std::optional<TrickDescription> currentTrick;
  bool animBeenStarted = false;
  bool isTutorialComplete = true;
  std::vector<engine::Ref<PlayerController>> _jumpedPlayers;
  float _jumpStartAnimationDuration = 0;
  std::string _currentAnimation;
  engine::Vec2 currentPos{0};
  bool activeInput = false;
  bool pressOnLesson = false;  ///< the present press began on the lesson's tap area
  engine::Ref<engine::Object> _holder;
};

}  // namespace JumpingFromSpringboard
