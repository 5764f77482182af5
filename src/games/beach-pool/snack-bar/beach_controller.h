#pragma once

#include <string>
#include <vector>

#include "game/kit/timing/wait_and_do.h"
#include "game/kit/ui/progress_bar.h"
#include "games/beach-pool/snack-bar/customer.h"

namespace BeachFeeding {

class BeachController;

/// A place in front of the bar where one customer at a time orders.
struct OrderPoint {
  engine::Ref<engine::Object> point;
  bool isBusy = false;
  engine::Ref<Customer> customer;

  void Describe(engine::Fields& fields);
  /// Sends the customer here, and takes it off the list of those free to be called.
  void TakeCustomer(engine::Ref<Customer> customer, BeachController& controller);
  /// The customer has walked off: the place is free, and so is the customer.
  void RemoveCustomer();

 private:
  BeachController* _controller = nullptr;
  engine::Action _onLeave;
};

/// The beach snack bar. Customers come to the places in front of the bar, more of them and with bigger orders as the
/// child serves more; the first one waits for as long as it takes while a hint shows how to serve. Enough happy
/// customers, or the clock, close the bar.
class BeachController final : public engine::Component {
 public:
  /// The scene's; empty when it has none.
  static engine::Ref<BeachController> Instance();

  void Describe(engine::Fields& fields) override;

  void CallCustomer();
  /// A customer has finished its happy reaction.
  void SuccesfulCustomer();
  float CalcDifficulty() const;
  /// For the clock too. Only the first call counts.
  void GameOver();
  /// The customer's five coins fly from there to the bar.
  void ShowCoins(engine::Vec2 customerPositin);
  void UpdateBar();
  /// One of the happy or sad voices; a negative index draws one.
  std::string GetReactionSound(bool isHappy, int index = -1) const;

  bool IsTutorialComplete() const { return _isTutorialComplete; }
  void SetTutorialComplete() { _isTutorialComplete = true; }
  engine::Ref<engine::Object> Hinter() const { return _hinter; }
  const std::vector<ProductInfo>& AvaliableProducts() const { return _avaliableProducts; }
  const std::vector<engine::Ref<engine::Object>>& LeavePoints() const { return _leavePoints; }
  std::vector<engine::Ref<Customer>>& EnableCustomers() { return _enableCustomers; }
  const std::vector<OrderPoint>& OrderPoints() const { return _orderPoints; }
  float GameDifficulty() const { return _gameDifficulty; }
  int CountOfCustomers() const { return _countOfCustomers; }
  bool IsGameOver() const { return _isGameOver; }

  /// Raised once, when the game ends; the customers stop.
  engine::Event<>& OnGameOver() { return _onGameOver; }

 private:
  void Validate() const override;
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  engine::Routine CallCoolDown();

  // The scene
  std::vector<ProductInfo> _avaliableProducts;
  std::vector<engine::Ref<engine::Object>> _leavePoints;
  std::vector<engine::Ref<Customer>> _enableCustomers;
  engine::Ref<engine::Object> _hinter;
  engine::Ref<engine::Object> _products;
  std::vector<OrderPoint> _orderPoints;
  engine::Ref<Game::GUI::ProgressBar> _bar;
  engine::Ref<Zorpinov::WaitAndDo> _gameTimer;
  std::vector<std::string> _happySounds;  ///< by name, since a voice has a clip in each language
  std::vector<std::string> _sadSounds;

  // Tuning; times are seconds
  float _orderTime = 6;
  float _minGameDifficulty = 0.38f;
  int _customersToWin = 10;
  float _customerCallPeriod = 2;

  // The state of play
  bool _isTutorialComplete = false;
  int _countOfCustomers = 0;
  bool _isGameOver = false;
  float _gameDifficulty = 0;
  engine::RoutineHandle _customerCallCooldown;
  engine::Event<> _onGameOver;
};

}  // namespace BeachFeeding
