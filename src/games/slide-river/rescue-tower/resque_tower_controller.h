#pragma once

#include <vector>

#include "engine/scene/action_list.h"
#include "game/kit/mini_game/controller_base.h"
#include "game/kit/placing/sorting_order_setter.h"
#include "games/slide-river/rescue-tower/lifesaver.h"

namespace ResqueTower {

/// The rescue tower's rules. It sends swimmers off the boards, some of them without a ring, counts the rescues, and
/// ends the game when the last of those is safe. A "way" is a board: an index into the spawn and jump points.
class ResqueTowerController final : public Game::ControllerBase {
 public:
  /// The controller of the running scene; empty elsewhere.
  static engine::Ref<ResqueTowerController> Instance();

  void Describe(engine::Fields& fields) override;

  // For the swimmers and lifeguards

  /// Unless the child has been shown how already, holds the next swimmers back and points there. Answers whether so.
  bool BeginTutorial(engine::Vec2 point);
  /// Lets the game go on, if the tutorial holds it.
  void EndTutorial();
  /// The child has tapped a swimmer in trouble.
  void OnRingThrown() { _onThrow.Raise(); }
  /// Sends the lifeguard whose turn it is.
  void CallLifesaver(engine::Ref<Swimmer> swimmer);
  /// Counts a rescue and frees its way. One by the child lights an icon.
  void Save(bool isPlayer, int way);
  /// Forgets the swimmers who have left.
  void Delete();
  /// Where a lifeguard enters and leaves the water.
  engine::Ref<engine::Object> JumpPosition() const { return jumpPosition; }

  // For a scene to wire

  /// Starts a game with all icons dark.
  void InitScene();
  /// Starts sending swimmers again.
  void NextRound();
  /// Hides the finger and winds the countdown's label back.
  void ExitButton();
  /// Starts the count of rescues again, and leaves the icons as they are.
  void PlayAgain() override;

 private:
  using Templates = std::vector<engine::Asset<engine::Template>>;
  using Objects = std::vector<engine::Ref<engine::Object>>;

  void Validate() const override;
  void Awake() override;
  void FixedUpdate() override;

  void StartPlay();
  engine::Routine GenerateAnimals();
  void GenerateAnimal();
  void GenerateParadeAnimal();
  void Spawn(const engine::Asset<engine::Template>& kind, int way);
  void UpdateDrawingOrder();
  engine::Routine Finish();

  Objects spawnPoints;
  Objects jumpPoints;
  std::vector<engine::Ref<Lifesaver>> ActiveLifesaver;  ///< the first answers the next call
  engine::Ref<engine::Object> finish;
  engine::Ref<engine::Object> circle;  ///< where a thrown ring starts
  engine::Ref<engine::Object> jumpPosition;
  Templates listOfAnimalWithoutLifebouy;
  Templates listOfAnimalWithLifebouy;  ///< the same kinds, in the same order
  float timeMoveToJumpPoint = 0;
  Objects m_ListOfResults;
  engine::Ref<engine::Object> resultPanel;
  engine::Ref<Game::Scripts::SortingOrderSetter> _sortingOrderSetter;
  engine::ActionList<> _onThrow;
  int startCount = 5;    ///< the rescues of one game
  float percent = 0.9f;  ///< the chance that the next swimmer has a ring

  int value = 0;  ///< swimmers without a ring still to come
  int count = 0;  ///< how many more of them may come in a row
  int countSave = 0;
  int countPlayerSave = 0;
  bool _isTutorialDone = false;
  std::vector<engine::Ref<AnimalScript>> listOfSwimmers;
  std::vector<int> m_IndexList;  ///< the ways whose last swimmer is still in trouble

  // The last draws, which the next ones avoid.
  int randomTypeAnimalWithCircle = 0;
  int randomTypeAnimalWithoutCircle = 0;
  int randomPosition = 0;
};

}  // namespace ResqueTower
