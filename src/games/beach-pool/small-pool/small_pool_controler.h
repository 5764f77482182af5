#pragma once

#include <array>
#include <vector>

#include "game/kit/characters/spine_animation_selector.h"
#include "game/kit/mini_game/controller_base.h"
#include "game/kit/timing/wait_and_do.h"
#include "games/beach-pool/small-pool/lifebuoy.h"
#include "games/beach-pool/small-pool/score_counter.h"
#include "games/beach-pool/small-pool/small_pool_character.h"

namespace SmallPool {

/// The rules of the small pool. Five animals in turn think of their ring: the right one makes an animal jump in, and
/// a second wrong one sends it away. Between turns the rings float off and come back newly dealt.
class SmallPoolControler final : public Game::ControllerBase {
 public:
  static constexpr int kChildren = 5;

  /// The two pictures of one animal's ring.
  struct LifebuoyPref {
    Lifebuoy::Character type = Lifebuoy::Character::RaccoonSon;
    engine::Asset<engine::Picture> top;
    engine::Asset<engine::Picture> down;

    void Describe(engine::Fields& fields);
  };

  /// The scene's controller, once it has started.
  static engine::Ref<SmallPoolControler> Instance();

  void Describe(engine::Fields& fields) override;

  /// Whether an animal is waiting for a ring to be tapped.
  bool IsCanJump() const { return isCanJump; }
  /// Whose turn it is.
  Lifebuoy::Character CurrentCharacterType() const { return currentCharacterType; }
  const std::vector<engine::Ref<Lifebuoy>>& Lifebuoys() const { return lifebuoys; }
  engine::Ref<Lifebuoy> CorrectLifebuoy() const { return correctLifebuoy; }

  /// Ends the waiting animal's turn, with its jump or without.
  void NextRound(bool isSuccess);
  /// Counts a wrong ring; the second ends the turn.
  void UnccorectChoose();
  /// Stops the turns and brings on the stars. Only the first call counts.
  void GameOver();

  /// Lifts the pause and resets the countdown's label.
  void InitScene();
  /// Hides the finger and resets the countdown's label.
  void ExitButton();
  void PlayAgain() override;

 private:
  using AnimationSelector = Game::ZoverOzura2::Scripts::CharactersModule::SpineAnimationSelector;

  void Validate() const override;
  void Start() override;

  engine::Routine CutScene();
  engine::Routine PlayOutTurn(bool isSuccess);
  engine::Routine CoolDown();
  void OpenTurn();
  void CallNextChild();
  void GenerateLifebuoys();
  void Deal(Lifebuoy& ring, Lifebuoy::Character type) const;
  const LifebuoyPref& PrefOf(Lifebuoy::Character type) const;
  std::string RandomIdle() const;
  SmallPoolCharacter& CurrentChild() const { return *m_CharacterAnimation.at(currentChildIndex); }

  engine::Ref<Zorpinov::WaitAndDo> _gameTimer;
  float _timeGame = 60;
  engine::Ref<engine::ParticleSystem> m_Splash;
  std::array<engine::Ref<SmallPoolCharacter>, kChildren> m_CharacterAnimation;
  engine::Ref<AnimationSelector> _animationSelector;
  engine::Ref<engine::Object> lifebuoysHolder;
  std::vector<LifebuoyPref> _lifebuoyPrefs;
  std::vector<engine::Ref<Lifebuoy>> lifebuoys;
  float leftHideRotationValue = 0;
  float middleShowRotationValue = 0;
  float rightHideRotationValue = 0;
  std::array<engine::Ref<ScoreCounter>, kChildren> m_ListOfResults;
  engine::Ref<engine::Object> m_ResultPanel;
  engine::ActionList<> _onSuccess;

  Lifebuoy::Character currentCharacterType = Lifebuoy::Character::RaccoonSon;
  int currentChildIndex = 0;
  engine::Ref<Lifebuoy> correctLifebuoy;
  bool isCanJump = false;
  int countPlay = 0;  ///< turns taken
  int uncorrectChosesCounter = 0;
  bool _isGameOver = false;
};

}  // namespace SmallPool
