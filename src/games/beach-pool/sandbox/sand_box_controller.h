#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/action_list.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/kit/mini_game/controller_base.h"
#include "games/beach-pool/sandbox/number.h"

namespace SandBox {

/// The sandbox toy search. Fifteen toys lie in the sand, a third in full view, a third half buried and a third buried
/// out of sight. The panel at the top asks for one toy at a time; a tap on its spot digs it up. Seven are asked for,
/// though the counter reads out of all fifteen. There is no clock, and a finger points the way 5 s after each find.
class SandBoxController final : public Game::ControllerBase {
 public:
  /// Toys asked for in a game.
  static constexpr int kWantedToys = 7;
  /// Toys that lie in each of the three views.
  static constexpr int kToysPerView = 5;
  static constexpr int kSpots = 3 * kToysPerView;
  /// How long after a find the finger points at the next toy.
  static constexpr float kHintSeconds = 5;
  static constexpr float kPanelSlideSeconds = 0.5f;
  /// The found toy's picture flies from the panel down to its spot.
  static constexpr float kFlightSeconds = 1.8f;
  static constexpr float kTurnSeconds = 1.6f;
  static constexpr float kLandedScale = 0.75f;
  static constexpr float kLandedDistance = 0.1f;
  static constexpr float kLandingCheckSeconds = 0.05f;
  static constexpr float kSpotHidesAfterFlash = 0.4f;
  static constexpr float kFlashLingers = 0.5f;
  static constexpr float kMaxTilt = 45;

  /// The running scene's; may be empty.
  static engine::Ref<SandBoxController> Instance();

  void Describe(engine::Fields& fields) override;

  /// A tap on the spot with that index.
  void chekToys(int value);
  /// Asks for the next toy, after a find at the spot with that index (-1: none).
  void PlayNextRound(int value);

  void Dialog() override;
  void PlayAgain() override;
  /// For the home button.
  void ExitButton();

  /// The toy kind asked for now; -1 before the first and after the last.
  int WantedKind() const { return numberPreviousToys; }
  int CountRounds() const { return countRounds; }
  int KindsToAsk() const { return static_cast<int>(listToysForGame.size()); }
  bool IsPlaying() const { return !isPause; }
  const std::vector<engine::Ref<Number>>& Spots() const { return toysGO; }
  /// The spot where that kind lies; empty for none.
  engine::Ref<Number> SpotOf(int kind) const;
  /// What the counter reads for that many toys dug up: 03/15.
  static std::string CounterText(int toys);

 private:
  void Validate() const override;
  void Start() override;

  void Reset();
  engine::Routine AfterIntro();
  void StartPlay();
  void ShowCounter();
  void GenerateToys();
  void Lay(const std::vector<engine::Asset<engine::Picture>>& view);
  void PointAtWanted();
  void ShowPanelPicture(int kind, bool shown);
  engine::Routine Hint();
  engine::Routine DigUp(engine::Ref<engine::Object> picture, engine::Ref<Number> spot);
  engine::Routine Flash(engine::Ref<Number> spot);
  engine::Routine ClosingLine();
  engine::Ref<Number> SpotAt(int index) const;
  /// Whether the first find, which the finger leads to, has been made.
  bool IsTutorialDone() const;

  // The scene
  engine::Ref<engine::RectTransform> TopPanel;
  std::vector<engine::Ref<engine::Object>> topToysGO;
  std::vector<engine::Ref<Number>> toysGO;
  std::vector<engine::Asset<engine::Picture>> imagesFullView;
  std::vector<engine::Asset<engine::Picture>> imagesHalfView;
  std::vector<engine::Asset<engine::Picture>> imagesNoView;
  engine::Ref<engine::Text> textCountToys;
  engine::Asset<engine::Template> toy;
  engine::Asset<engine::Template> flash;
  engine::Ref<engine::RectTransform> m_TargetPosition;
  /// Left where the child digs the right toy: the sand that flies up.
  engine::Asset<engine::Template> _dig;
  engine::ActionList<> _onFind;  ///< for the onlookers
  engine::ActionList<> _onDone;
  /// The replay button, which goes when the finish panel comes, as the panel takes every tap.
  engine::Ref<engine::Object> _replay;
  /// Where the board waits above the screen, and goes back to once nothing more is wanted.
  engine::Vec2 _boardAway{0};

  // The state of play
  std::vector<int> listToysImages;
  std::vector<int> listToysGO;
  std::vector<int> listToysForGame;
  int countRounds = 0;
  int countToys = 0;
  int numberPreviousToys = -1;
  bool _isTutorialDone = false;  ///< for a run without the game's data store
  bool _hasStarted = false;      ///< the intro is over and play has begun
  /// The flying toys and the flashes, which a replay clears away.
  std::vector<engine::Ref<engine::Object>> _leftOver;
};

}  // namespace SandBox
