#pragma once

#include <vector>

#include "engine/scene/action_list.h"
#include "engine/ui/text.h"
#include "game/kit/mini_game/controller_base.h"
#include "games/beach-pool/drops/bottle.h"
#include "games/beach-pool/drops/hand.h"

namespace Cafe {

/// Catch-the-drops at the juice bar. Four bottles drip in turn, never one twice running, and the child taps a bottle
/// to carry the glass under it. A drop that misses splashes on the table and counts as a mistake. When every drop has
/// fallen, a voice says how it went, and the finish panel follows.
class Manager final : public Game::ControllerBase {
 public:
  enum class DifficultyLevel { easy, hard };

  static constexpr int kDefaultDropsEasy = 3;
  static constexpr int kDefaultDropsHard = 9;
  static constexpr int kMaxSpeedLevel = 9;
  static constexpr float kDemonstrationSeconds = 1.5f;
  static constexpr float kHandGlideSeconds = 1;
  static constexpr float kFirstDropAfter = 0.4f;
  static constexpr float kResultAfterLastDrop = 2;
  static constexpr int kFewMistakes = 2;
  static constexpr int kSomeMistakes = 5;

  /// The running scene's; may be empty.
  static engine::Ref<Manager> Instance();
  /// The table's height and the glass's catching height.
  static float RangeTable();
  static float InterceptionArea();

  /// The drip order for so many drops a bottle: blocks of the four bottles, each shuffled, none starting with the
  /// bottle that ended the one before.
  static std::vector<int> calculateSequence(int dropsPerBottle);
  /// The voice that sums up so many mistakes.
  static std::string_view ResultLine(int mistakes);

  void Describe(engine::Fields& fields) override;

  /// For the replay button.
  void RepeatGame();
  /// For the home button.
  void ExitGame();

  float calculationOutflowSpeed() const;
  float calculationFormingDropSpeed() const;
  float calculationFallingDropSpeed() const;

  const std::vector<engine::Ref<Bottle>>& Bottles() const { return bottles; }
  const std::vector<int>& Sequence() const { return sequence; }
  Cafe::Hand& GetHand() const { return *hand; }
  int QuantityDropsGame() const { return quantityDropsGame; }
  int DropsStarted() const { return counterQuantityDrops; }
  int Mistakes() const { return counterQuantityMistakes; }
  int Caught() const { return _caught; }
  bool IsPaused() const { return isPause; }
  bool IsDemonstrating() const { return _demonstrating; }

 private:
  void Validate() const override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void StartDemonstration();
  engine::Routine Demonstration();
  void startGame();
  engine::Routine Begin();
  void dropDownHandler();
  engine::Routine GameEnd();
  void ShowDropsLeft(int left);
  void ShowMistakes();
  /// Both counters again, in the language that is loaded now.
  void ShowCounters();
  void TintGlass();

  void OnDropFell(engine::Ref<Drop> drop);
  void OnDropFellTable();
  void OnDropFellGlass(bool caught);
  void ChangeSpeedLevel(int by);

  // The scene
  ObjectPosition startHandPosition = ObjectPosition::green;
  engine::Ref<engine::Object> rangeTableTransform;
  engine::Ref<engine::Object> interceptionAreaTransform;
  engine::Ref<engine::Text> quantityDropsLeft;
  engine::Ref<engine::Text> mistakes;
  engine::Ref<Cafe::Hand> hand;
  std::vector<engine::Ref<Bottle>> bottles;
  int countDropsEasyLevel = 0;
  int countDropsHardLevel = 0;
  float percent = 5;
  engine::Vec2 _handStart{-0.53f, -3.11f};
  /// The glass's juice, which grows with each catch and empties for a new game.
  engine::Ref<engine::Object> _glassJuice;
  /// The drop that fell last.
  engine::Ref<Drop> _landed;
  engine::ActionList<> _onCatch;  ///< for the onlookers
  engine::ActionList<> _onMiss;
  engine::ActionList<> _onGoodResult;
  /// The replay button, which goes when the finish panel comes, as the panel takes every tap.
  engine::Ref<engine::Object> _replay;

  // The state of play
  std::vector<int> sequence;
  float coefficientReduceTime = 0;
  float coefficientIncreaseSpeed = 0;
  DifficultyLevel level = DifficultyLevel::easy;
  int dropsPerBottle = kDefaultDropsEasy;
  int quantityDropsGame = 0;
  int counterQuantityDrops = 0;
  int counterQuantityMistakes = 0;
  int _caught = 0;
  int speedLevel = 0;
  bool _demonstrating = false;
  /// The intro is still heard: the game starts by itself when it ends.
  bool _inIntro = true;
  engine::RoutineHandle m_CoroutineDrop;
};

}  // namespace Cafe
