/*
 * Runs one game at the bar: it sends free customers to the places, counts those served and closes
 * the game. Start calls the first customer at once; after that a routine calls at most one per
 * period, and only when the tutorial is done. A happy customer reports back through
 * SuccesfulCustomer, which raises the difficulty that both CallCustomer and the orders read.
 * Places and controller share the list of free customers: TakeCustomer takes one off it, and
 * RemoveCustomer puts it back.
 */
#include "games/beach-pool/snack-bar/beach_controller.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/coin_visualizer.h"
#include "game/kit/mini_game/finish_controller.h"

namespace BeachFeeding {

using namespace engine;
using namespace Game;
using QEL::AudioController;

namespace {

constexpr int kPriceInCoins = 5;
constexpr char kOpeningSound[] = "add_c";

}  // namespace

// A place at the bar

void OrderPoint::Describe(Fields& fields) { fields.Required("point", point); }

// The leave action keeps this place's address, so the vector of places must not reallocate while a
// customer is here. isBusy is not set here; CallCustomer does that first.
void OrderPoint::TakeCustomer(Ref<Customer> newCustomer, BeachController& controller) {
  _controller = &controller;
  customer = newCustomer;
  customer->WalkToOrderPoint(*point);
  _onLeave = {&controller, [this] { RemoveCustomer(); }};
  customer->OnLeave().Add(_onLeave);
  std::erase(controller.EnableCustomers(), customer);
}

// Runs when the customer raises OnLeave. The customer goes back on the free list before the member
// is emptied; with no customer, only isBusy is cleared.
void OrderPoint::RemoveCustomer() {
  isBusy = false;
  if (!customer) return;
  customer->OnLeave().Remove(_onLeave);
  if (_controller) _controller->EnableCustomers().push_back(customer);
  customer = nullptr;
}

// The bar

Ref<BeachController> BeachController::Instance() { return Published<BeachController>::Instance(); }

void BeachController::Describe(Fields& fields) {
  fields.Required("avaliableProducts", _avaliableProducts);
  fields.Required("leavePoints", _leavePoints);
  fields.Required("enableCustomers", _enableCustomers);
  fields.Required("hinter", _hinter);
  fields.Required("products", _products);
  fields.Required("orderPoints", _orderPoints);
  fields.Required("bar", _bar);
  fields.Required("gameTimer", _gameTimer);
  fields.Required("happySounds", _happySounds);
  fields.Required("sadSounds", _sadSounds);
  fields.Optional("orderTime", _orderTime);
  fields.Optional("minGameDifficulty", _minGameDifficulty);
  fields.Optional("customersToWin", _customersToWin);
  fields.Optional("customerCallPeriod", _customerCallPeriod);

  fields.Action("GameOver", this, &BeachController::GameOver);
}

void BeachController::Validate() const {
  if (_avaliableProducts.empty()) throw std::runtime_error("the bar needs products");
  // Order::GenerateOrder draws a pair as one drink and one snack, so neither kind may be missing.
  for (const Products type : {Products::drink, Products::food}) {
    if (std::ranges::none_of(_avaliableProducts, [&](const auto& each) { return each.type == type; }))
      throw std::runtime_error("the bar needs a drink and a snack, for an order of two");
  }
  if (_leavePoints.empty()) throw std::runtime_error("the customers need somewhere to go");
  if (_orderPoints.empty()) throw std::runtime_error("the customers need somewhere to order");
  if (_enableCustomers.size() < _orderPoints.size())
    throw std::runtime_error("each place at the bar needs a customer of its own");
  if (_happySounds.empty() || _sadSounds.empty()) throw std::runtime_error("each reaction needs a sound");
  // _customersToWin is also the divisor in CalcDifficulty, so it must not be zero.
  if (_customersToWin < 1 || _customerCallPeriod <= 0) throw std::runtime_error("the game needs a goal and a pace");
}

void BeachController::Awake() {
  // The first bar to open keeps the place; one gone with the last visit's scene counts as none.
  Published<BeachController>::PublishFirst(this);
}

void BeachController::Start() {
  if (const auto store = DataScript::Instance()) store->ChangeBackgroundMusic();
  _isTutorialComplete = false;
  if (const auto coins = CoinVisualizer::Instance()) coins->OnEndAllShow().Add({this, &BeachController::UpdateBar});
  // _gameDifficulty still has its initial 0 here. CallCustomer clamps the resulting 0 open places
  // to 1, so the first customer goes to the first place.
  CallCustomer();
  UpdateBar();
  _bar->Show();
  _customerCallCooldown = StartRoutine(CallCoolDown());
  AudioController::PlaySound(kOpeningSound);
  // With the default values this is 6 seconds for each of 10 customers, 60 in all.
  _gameTimer->Wait(_orderTime * static_cast<float>(_customersToWin));
  _gameDifficulty = _minGameDifficulty;
  _isGameOver = false;
}

void BeachController::OnDisable() {
  if (const auto coins = CoinVisualizer::Instance()) coins->OnEndAllShow().Remove({this, &BeachController::UpdateBar});
}

// Fills at most one place per call, the first open one that is not busy. The difficulty is the
// share of places that are open: with three places, 0.38 gives 1.14 and so one place, while 0.68,
// after three of ten customers, gives 2.04 and so two. The clamp matters at both ends, since the
// difficulty can exceed 1.
void BeachController::CallCustomer() {
  const int points = static_cast<int>(_orderPoints.size());
  const int open = std::clamp(static_cast<int>(_gameDifficulty * static_cast<float>(points)), 1, points);
  for (int i = 0; i < open; ++i) {
    OrderPoint& place = _orderPoints[i];
    if (place.isBusy) continue;
    if (_enableCustomers.empty()) return;
    place.isBusy = true;
    place.TakeCustomer(Random().Pick(_enableCustomers), *this);
    return;
  }
}

// Loops until it is stopped, which GameOver does. During the tutorial the periods pass without a
// call, so the first customer has the bar to itself.
Routine BeachController::CallCoolDown() {
  while (true) {
    co_await Seconds(_customerCallPeriod);
    if (_isTutorialComplete) CallCustomer();
  }
}

// The progress bar is not touched here: UpdateBar follows from the coin visualizer's OnEndAllShow.
void BeachController::SuccesfulCustomer() {
  ++_countOfCustomers;
  if (_countOfCustomers >= _customersToWin) GameOver();
  _gameDifficulty = CalcDifficulty();
}

// With the defaults it climbs by 0.1 per happy customer, from 0.38 to 1.38 at the tenth.
float BeachController::CalcDifficulty() const {
  return _minGameDifficulty + static_cast<float>(_countOfCustomers) / static_cast<float>(_customersToWin);
}

void BeachController::GameOver() {
  // The goal and the clock can both lead here, so the flag is tested and set in one step, before a
  // listener below can call again.
  if (std::exchange(_isGameOver, true)) return;
  StopAllRoutines();
  _gameTimer->NotDo();
  // The products' tweens are ended before their parent is hidden, so none goes on moving a hidden
  // product.
  for (const auto& product : _products->GetAllInChildren<Product>(Search::All)) {
    Tweens::Of(product->GetObject()).Kill(Ending::CompleteSilently);
  }
  _products->SetActive(false);
  _hinter->SetActive(false);
  _onGameOver.Raise();
  if (const auto panel = FinishController::Instance()) panel->Stars3();
}

void BeachController::ShowCoins(Vec2 customerPositin) {
  if (const auto coins = CoinVisualizer::Instance()) {
    // Started on the visualizer and not on this component, so StopAllRoutines in GameOver does not
    // cut off coins already in flight.
    coins->StartRoutine(coins->ShowInFlight(kPriceInCoins, customerPositin, _bar->GetObject().Position()));
  }
}

void BeachController::UpdateBar() {
  _bar->UpdateValue(static_cast<float>(_countOfCustomers), static_cast<float>(_customersToWin));
}

// An index past the end of the chosen list throws, through at().
std::string BeachController::GetReactionSound(bool isHappy, int index) const {
  const auto& sounds = isHappy ? _happySounds : _sadSounds;
  return index < 0 ? Random().Pick(sounds) : sounds.at(index);
}

}  // namespace BeachFeeding
