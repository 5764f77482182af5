#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/kit/mini_game/controller_base.h"
#include "game/kit/timing/wait_and_do.h"
#include "games/beach-pool/fishing/fish_controller.h"
#include "games/beach-pool/fishing/pail_controller.h"

namespace Fishing {

/// Fishing at the pond. A thought asks for fish of some colour; a leaping fish of that colour jumps into the pail when
/// it is tapped, and fills the thought's bar. A finger follows a wanted fish until the first right catch of the day.
/// The game ends when the quests run short, when the pail is full, or on the clock.
class FishingController final : public Game::ControllerBase {
 public:
  /// What the thought asks for.
  struct Quest {
    engine::Asset<engine::Picture> questIcon;
    int target = 3;
    int progress = 0;
    /// Each entry that a fish's colour matches counts it once.
    std::vector<FishController::Type> requireTypes;

    bool IsDone() const { return progress >= target; }
    void Describe(engine::Fields& fields);
  };

  /// A pail of this many ends the game.
  static constexpr int kFullPail = 15;
  /// The game ends when no more than this many quests are left to draw.
  static constexpr int kQuestsLeftAtTheEnd = 2;
  /// How much of the bar each fish fills.
  static constexpr float kFillPerFish = 0.33f;

  /// The running scene's; may be empty.
  static engine::Ref<FishingController> Instance();

  void Describe(engine::Fields& fields) override;

  /// A leaping fish was tapped.
  void FishCheck(engine::Ref<FishController> fish);
  /// A caught fish has landed in the pail.
  void FishArrived();
  /// The end by a full pail, and by the clock: the closing line, then the finish panel.
  void ViewDialog();

  void Dialog() override;
  void PlayAgain() override;
  /// For the home button.
  void ExitButton();

  engine::Vec2 PailPosition() const { return pailController->GetObject().Position(); }
  const Quest* CurrentQuest() const { return currentQuest ? &*currentQuest : nullptr; }
  int QuestsLeft() const { return static_cast<int>(avaliableQuests.size()); }
  const std::vector<engine::Ref<FishController>>& Fishes() const { return listOfFishesGO; }
  bool IsPlaying() const { return !isPause && !_isGameOver; }
  bool IsGameOver() const { return _isGameOver; }

  // Shared with the pail
  int countFish = 0;
  bool isPailEnter = false;
  /// A fish that the child carries, which counts when it is let go over the pail. The scene may set it.
  engine::Ref<engine::Object> currentFish;

 private:
  void Validate() const override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void InitScene();
  engine::Routine ShowFirstQuest();
  void GenerateQuest();
  engine::Routine ChangeQuestPanel();
  /// Shrinks it into the corner and grows it out again.
  void PopPanel(const engine::Ref<engine::RectTransform>& panel, engine::Vec2 hidden, engine::Vec2 place);
  void SoundReaction(bool isCorrect);
  void SoundCooldown(float time);
  void UpdateQuestProgress();
  void CheckProgress();
  engine::Routine CloseWithLine();
  void Finish();
  void HideFishes();

  // The scene
  std::vector<engine::Ref<FishController>> listOfFishesGO;
  engine::Ref<PailController> pailController;
  engine::Ref<engine::Object> pail;
  std::vector<Quest> avaliableQuests;
  engine::Ref<engine::Image> _questIconUI;
  engine::Ref<engine::Image> _resultIconUI;
  engine::Ref<engine::RectTransform> _questPanel;
  engine::Ref<engine::RectTransform> _miniCloud;
  engine::Ref<engine::Image> _filler;
  std::vector<std::string> incorrectSouds;
  std::vector<std::string> correctSouds;
  engine::Ref<Zorpinov::WaitAndDo> _gameTimer;
  float _timeGame = 60;
  engine::ActionList<> _onCatch;  ///< for the onlookers
  engine::ActionList<> _onMiss;

  // The state of play
  std::optional<Quest> currentQuest;
  engine::Vec2 startQuestPosition{-115, -115};
  engine::Vec2 startMiniCloudPosition{-115, -115};
  bool _isGameOver = false;
  bool isCooldown = false;
  bool _isTutorialDone = false;  ///< for a run without the game's data store
};

}  // namespace Fishing
