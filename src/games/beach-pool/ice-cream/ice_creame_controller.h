#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "game/kit/mini_game/controller_base.h"
#include "game/kit/pools/pool.h"
#include "game/kit/timing/wait_and_do.h"
#include "game/kit/ui/progress_bar.h"
#include "games/beach-pool/ice-cream/ice_cream_box.h"
#include "games/beach-pool/ice-cream/ice_creame.h"
#include "games/beach-pool/ice-cream/ice_creame_client.h"

namespace GameIceCreame {

/// The ice-cream stand. One customer after another thinks of a cone in three colours, and pays if the child scoops
/// those three, in any order. A finger leads through the first cone. Enough sales, or the clock, close the stand.
class IceCreameController final : public Game::ControllerBase {
 public:
  static constexpr int BALL_NUMBER_IN_ORDER = 3;

  /// The running scene's; may be empty.
  static engine::Ref<IceCreameController> Instance();

  void Describe(engine::Fields& fields) override;

  /// The scoops that can fly.
  Game::Scripts::Pool& Balls() const { return *_balls; }
  /// Decides whether a scoop from a tub flies, and to which slot. The tubs were locked by the tap.
  void ChekIceCream(engine::Ref<IceCreamFlyingBall> ball);
  void UnlockIceCreamBoxes(bool isUnlock);
  /// The tub of that colour; empty when there is none.
  engine::Ref<engine::Object> GetPositionIceCreamBoxes(engine::Color color) const;
  /// Whether an order is waiting for scoops.
  bool IsGuestReady() const { return _isGuestReady; }

  /// For the clock: the stand closes once the present customer has left.
  void FinishGame() { _isGameOver = true; }
  /// For the home button: stops the game where it is.
  void ExitButton();

 private:
  using Sounds = std::vector<std::string>;  ///< by name, since a voice has a clip in each language

  void Validate() const override;
  void Start() override;
  void InitScene();

  // Taking an order
  void StartRound();
  void TakeOrder();
  std::vector<engine::Color> GenerateOrder() const;
  void AskForNextBall();
  void ShowHint(engine::Ref<engine::Object> tub) const;
  void PutBall(engine::Ref<IceCreamFlyingBall> ball, int slot);
  void CheckFinishRound();

  // Serving it
  engine::Routine FinishRound();
  engine::Routine Decorate();
  engine::Routine ShowClientReaction();
  engine::Routine HandingOverIceCream();
  void ClientHandUp() { _client->HandUp(_isCorrectIceCreamSet); }
  engine::Routine ClientPay();
  engine::Routine ShowCoins();
  engine::Routine ClientLeave();
  engine::Routine GameOver();

  void UpdateBar();
  /// Says the line, unless the last one is still being said.
  void PlaySound(std::string_view clip);
  void AllowVoice() { _isCanPlayAudio = true; }
  /// The one at that place in its list, or any for a negative index.
  std::string GetReactionSound(bool isHappy, int index = -1) const;

  // The scene
  engine::Ref<IceCreame> _iceCreame;
  engine::Ref<IceCreame> _iceCreameExample;
  std::vector<engine::Ref<IceCreamBox>> _iceCreamBoxes;
  engine::Ref<Game::Scripts::Pool> _balls;
  engine::Ref<engine::Animator> _machine;
  engine::Ref<engine::Animator> _cloud;
  engine::Ref<Game::GUI::ProgressBar> _bar;
  engine::Ref<IceCreameClient> _client;
  engine::Ref<engine::Object> _startPoint;
  engine::Ref<engine::Object> _buyPoint;
  engine::Ref<engine::Object> _finishPoint;
  engine::Ref<Zorpinov::WaitAndDo> _gameTimer;
  engine::ActionList<> _onSale;  ///< for the onlookers

  // Tuning; times are seconds
  engine::Color _emptyIceCreame;
  Sounds _happySounds;
  Sounds _sadSounds;
  int _clientsToWin = 3;
  float _timePerClient = 15;
  float _clientArrivalTime = 1.5f;
  float _clientLeavingTime = 3;
  float _iceCreamGivingTime = 1;
  float _ballFlyingTime = 0.5f;

  // The state of play
  bool _isGuestReady = false;
  bool _isCorrectIceCreamSet = true;  ///< the cone can still become the one that was ordered
  bool _isTutorialComplete = false;
  bool _isGameOver = false;
  bool _isCanPlayAudio = true;
  int _ballNumber = 0;    ///< scoops on the cone
  int _clientNumber = 0;  ///< customers who have paid
};

}  // namespace GameIceCreame
