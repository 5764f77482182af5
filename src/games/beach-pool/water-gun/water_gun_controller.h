#pragma once

#include <string>
#include <vector>

#include "engine/render/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/kit/mini_game/controller_base.h"
#include "game/kit/timing/wait_and_do.h"
#include "games/beach-pool/water-gun/character.h"

namespace WaterGun {

/// What to hit, and how often. `questIcon` is the skin that the quest panel shows.
struct Quest {
  std::string questIcon;
  int target = 1;
  int progress = 0;
  Character::Type requireType = Character::Type::CatDaughter;

  void Describe(engine::Fields& fields);
};

/// The water-balloon gallery. Two children at a time step out of their hiding places and, unless the child splashes
/// them first, throw a water balloon at the screen. Each hit of the kind that the quest panel shows flies a star into
/// it; three quests done, or the clock, end the game.
class WaterGunController final : public Game::ControllerBase {
 public:
  static constexpr int kQuestsToWin = 3;

  /// The running scene's; may be empty.
  static engine::Ref<WaterGunController> Instance();

  void Describe(engine::Fields& fields) override;

  void InitScene();
  void GenerateQuest();
  /// A child has finished its turn: the next one comes out.
  void NextRound();
  void CreateRound();
  /// A child that could still be hit was tapped.
  void UpdateScore(Character& character);
  /// A balloon at the tapped point of the world.
  void MouseDown(engine::Vec2 point);
  /// A balloon at a child, which it answers by getting wet.
  void Shot(engine::Vec2 position, engine::Ref<engine::SkeletonAnimation> characterSkeleton);
  /// For the clock, and after the last quest: ends the game once.
  void GetDialog();
  void Dialog() override;
  void PlayAgain() override;
  void ExitButton();

  const std::vector<std::string>& SkinNames() const { return listOfSkinName; }
  const std::vector<engine::Ref<Character>>& Targets() const { return listOfTargets; }
  const Quest& CurrentQuest() const { return _currentQuest; }
  bool IsPause() const { return isPause; }
  bool IsGameOver() const { return _isGameOver; }
  int QuestNumber() const { return questNumber; }

 private:
  void Validate() const override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Object> CreateBall();
  /// The balloon has landed: a splash where it was.
  void Burst(const engine::Ref<engine::Object>& ball);
  void StarLanded(int quest, int slot, engine::Ref<engine::Object> star);
  engine::Routine EndNarration();

  // The scene
  engine::Ref<Zorpinov::WaitAndDo> _gameTimer;
  float _timeGame = 45;
  std::vector<std::string> listOfSkinName;
  std::vector<engine::Ref<Character>> listOfTargets;
  engine::Asset<engine::Template> m_BallGO;
  engine::Asset<engine::Template> m_ExplosionGO;
  float startScale = 2.5f;
  float endScale = 0.4f;
  std::vector<Quest> _quests;  ///< as the scene wrote them
  std::vector<engine::Ref<engine::SpriteRenderer>> _scoreStars;
  engine::Ref<engine::SkeletonAnimation> _icon;
  engine::Asset<engine::Template> _starParticle;
  engine::Asset<engine::Picture> _activeStar;
  engine::Asset<engine::Picture> _disActiveStar;
  engine::Ref<engine::Object> _questPanel;
  engine::Ref<engine::ParticleSystem> _starsSplesh;
  engine::ActionList<> _onStar;   ///< for the onlookers
  engine::ActionList<> _onQuest;  ///< for the quest panel's own looks

  // The state of play
  std::vector<Quest> _avaliableQuests;
  Quest _currentQuest;
  int _questSerial = 0;  ///< tells the quests of a visit apart, so that a late star knows its own
  int _starsLanded = 0;
  int questNumber = 0;
  bool _isGameOver = false;
  int index = -1;
  int index2 = -1;
  std::vector<int> listOfPlaceTargets;
  int hard = 0;
};

}  // namespace WaterGun
