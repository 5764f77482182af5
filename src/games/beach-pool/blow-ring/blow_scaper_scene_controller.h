#pragma once

#include <vector>

#include "engine/render/particles/particle_system.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_controller.h"
#include "game/kit/mini_game/controller_base.h"
#include "game/kit/timing/wait_and_do.h"
#include "game/kit/ui/ui_movable_panel.h"
#include "games/beach-pool/blow-ring/blow_circle_character.h"

namespace BlowScaper {

/// The rules of the blow-ring race. After the count the player's ring swells and shrinks by itself, and the button lets
/// it go; rivals pump their own after the child's first release. Crossing the finish wins; the race is never lost.
class BlowScaperSceneController final : public Game::ControllerBase {
 public:
  static constexpr float kCountSeconds = 4;
  static constexpr float kVictorySeconds = 2;
  static constexpr char kCountLine[] = "n-10";
  /// Said as the hand first points at the button.
  static constexpr char kHintLine[] = "n-blow-ring-press";

  /// The scene's controller, once awake.
  static engine::Ref<BlowScaperSceneController> Instance();
  /// Whether the race is running.
  static bool IsStart();

  void Describe(engine::Fields& fields) override;

  bool IsTutorial() const { return isTutorial; }
  bool IsGameOver() const { return _isGameOver; }
  bool IsButtonShowed() const { return isButtonShowed; }
  BlowCircleCharacter& Character() const { return *character; }
  const std::vector<BonusEffect>& AllBonuses() const { return allBonuses; }
  float TopHeight() const { return topPoint->Position().y; }
  float LowerHeight() const { return lowerPoint->Position().y; }
  float MiddleHeight() const { return middlePoint->Position().y; }

  /// The release button.
  void OnButtonClick();
  /// Ends the game with the finish panel; only the first call counts.
  void GameOver();
  /// Puts the swing at its top, on its way down.
  void UpValues();

  void ShowControllButton();
  void HideControllButton();
  void ShowHint();
  void HideHint();
  void ShowPowerBar();
  void HidePowerBar();

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

  engine::Routine CountDown();
  engine::Routine Celebrate();
  void Swing(float step);
  void Victory();
  void LowValues();
  void UpdateEffectInfo();
  void DisableBonusEffect();

  bool isTutorial = true;
  engine::Ref<BlowCircleCharacter> character;
  engine::Ref<engine::Object> bonusIndicator;
  engine::Ref<engine::Image> backGround;
  engine::Ref<engine::Image> icon;
  std::vector<BonusEffect> allBonuses;
  engine::Ref<engine::Object> topPoint;
  engine::Ref<engine::Object> lowerPoint;
  engine::Ref<engine::Object> middlePoint;
  engine::Ref<Game::GUI::UIMovablePanel> controllerButton;
  engine::Ref<Game::GUI::UIMovablePanel> powerBarHolder;
  engine::Ref<Game::GUI::UIMovablePanel> hintCloud;
  engine::Ref<engine::Image> powerBar;
  engine::Ref<engine::Object> finishText;
  engine::Ref<engine::ParticleSystem> stars;
  engine::Ref<Zorpinov::WaitAndDo> _gameTimer;
  engine::ActionList<> _onVictory;
  float maxScalingTime = 1.5f;
  float currentTimer = 0;
  bool scaleDirection = true;
  float _timeGame = 60;
  bool _isGameOver = false;
  bool isButtonShowed = false;
  bool isHintShowed = false;
  bool isPowerBarShowed = false;
  QEL::Audio::PlayingSound _water;
};

}  // namespace BlowScaper
