/*
 * Runs the stand as a chain of rounds. `StartRound` brings the customer, `TakeOrder` shows a
 * random order, and taps on the tubs lead through `ChekIceCream`, `PutBall` and `CheckFinishRound`
 * until three scoops are on. `FinishRound` then decorates, reacts, hands over, takes payment for a
 * right cone, and calls `StartRound` again, which also decides when to close. The tubs are locked
 * from a tap until the next scoop is wanted, so one flight is handled at a time, and the flags and
 * counters rely on that.
 */
#include "games/beach-pool/ice-cream/ice_creame_controller.h"

#include "engine/core/next_event.h"
#include "engine/engine.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/ambience/people_managers.h"
#include "game/kit/helpers/enumerable_extensions.h"
#include "game/kit/helpers/published.h"
#include "game/kit/mini_game/coin_visualizer.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/narration.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace GameIceCreame {

using namespace engine;
using namespace Game;
using QEL::AudioController;

namespace {

constexpr int kPriceInCoins = 5;
constexpr float kSecondsBeforeDecorating = 1;
constexpr float kSecondsToAdmire = 2;
/// The customer's paw is ready so long before the cone arrives.
constexpr float kHandLeadSeconds = 0.1f;
constexpr int kInterfaceLayer = 5;

constexpr char kHowToPlayLine[] = "n-65";
constexpr char kFollowTheFingerLine[] = "n-66";
constexpr char kWrongConeLine[] = "n-19_1";
constexpr char kClosingLine[] = "n-23";

constexpr char kDecorating[] = "Decorating";
constexpr char SHOW[] = "Show";
constexpr char HIDE[] = "Hide";

}  // namespace

Ref<IceCreameController> IceCreameController::Instance() { return Published<IceCreameController>::Instance(); }

void IceCreameController::Describe(Fields& fields) {
  ControllerBase::Describe(fields);
  fields.Required("iceCreame", _iceCreame);
  fields.Required("iceCreameExample", _iceCreameExample);
  fields.Required("iceCreamBoxes", _iceCreamBoxes);
  fields.Required("balls", _balls);
  fields.Required("machine", _machine);
  fields.Required("cloud", _cloud);
  fields.Required("bar", _bar);
  fields.Required("client", _client);
  fields.Required("startPoint", _startPoint);
  fields.Required("buyPoint", _buyPoint);
  fields.Required("finishPoint", _finishPoint);
  fields.Required("gameTimer", _gameTimer);
  fields.Optional("onSale", _onSale);

  fields.Required("emptyIceCreame", _emptyIceCreame);
  fields.Required("happySounds", _happySounds);
  fields.Required("sadSounds", _sadSounds);
  fields.Optional("clientsToWin", _clientsToWin);
  fields.Optional("timePerClient", _timePerClient);
  fields.Optional("clientArrivalTime", _clientArrivalTime);
  fields.Optional("clientLeavingTime", _clientLeavingTime);
  fields.Optional("iceCreamGivingTime", _iceCreamGivingTime);
  fields.Optional("ballFlyingTime", _ballFlyingTime);

  fields.Action("FinishGame", this, &IceCreameController::FinishGame);
  fields.Action("ExitButton", this, &IceCreameController::ExitButton);
}

void IceCreameController::Validate() const {
  _machine->RequireStates({kDecorating});
  _cloud->RequireStates({SHOW, HIDE});
  if (_happySounds.empty() || _sadSounds.empty()) throw std::runtime_error("each reaction needs a sound");
  if (_iceCreame->SlotCount() != BALL_NUMBER_IN_ORDER || _iceCreameExample->SlotCount() != BALL_NUMBER_IN_ORDER) {
    throw std::runtime_error("both cones need a slot for each scoop of an order");
  }
  if (std::ssize(_iceCreamBoxes) < BALL_NUMBER_IN_ORDER)
    throw std::runtime_error("there are too few tubs for an order");
  for (const auto& tub : _iceCreamBoxes) {
    // The lookup returns the first tub of a colour: if tubs 0 and 2 match, tub 2 gets tub 0 back
    // and is refused. The empty colour is barred too, since it marks a free slot.
    if (tub->GetColor() == _emptyIceCreame || GetPositionIceCreamBoxes(tub->GetColor()).Get() != &tub->GetObject()) {
      throw std::runtime_error("each tub needs a colour of its own");
    }
  }
}

void IceCreameController::Start() {
  // Published before the tubs are unlocked, because they reach the stand through `Instance`.
  Published<IceCreameController>::Publish(this);
  if (const auto store = DataScript::Instance()) store->ChangeBackgroundMusic();
  UnlockIceCreamBoxes(false);
  _iceCreame->Initialize(_emptyIceCreame);
  UpdateBar();
  StartAudioDialog({this, &IceCreameController::InitScene});
  // With the defaults this is 15 * 3 = 45 seconds for the whole game, not for each customer.
  _gameTimer->Wait(_timePerClient * static_cast<float>(_clientsToWin));
}

void IceCreameController::InitScene() {
  AudioController::PlaySound(kHowToPlayLine);
  _bar->Show();
  StartRoutine(BirdCalls());
  StartRound();
}

void IceCreameController::ExitButton() {
  TutorialScript::HideInstance();
  StopAllRoutines();
  SetTimerText("3");
}

// Taking an order

void IceCreameController::StartRound() {
  // Both ends are tested only here, between customers. A wrong cone leaves `_clientNumber` as it
  // was, so there may be more rounds than `_clientsToWin`.
  if (_clientNumber >= _clientsToWin || _isGameOver) {
    StartRoutine(GameOver());
    return;
  }
  _ballNumber = 0;
  _iceCreame->Initialize(_emptyIceCreame);
  _client->Initialize(*_startPoint);
  if (const auto crowd = Ambience::ManagerPeople::Instance()) crowd->SetExcludedSkin(_client->Skin());
  _client->Move(*_buyPoint, _clientArrivalTime, {this, &IceCreameController::TakeOrder});
}

void IceCreameController::TakeOrder() {
  _client->Idle();
  _iceCreameExample->Initialize(GenerateOrder());
  _cloud->SetTrigger(SHOW);
  _isGuestReady = true;
  _isCorrectIceCreamSet = true;
  AskForNextBall();
}

std::vector<Color> IceCreameController::GenerateOrder() const {
  std::vector<Color> order;
  // Shuffling the tubs and keeping the first three gives three different colours, as tub colours
  // are distinct. `Validate` also ensures that `resize` only cuts: with fewer tubs it would add
  // default colours.
  for (const auto& tub : EnumerableExtensions::Randomize(_iceCreamBoxes)) order.push_back(tub->GetColor());
  order.resize(BALL_NUMBER_IN_ORDER);
  return order;
}

void IceCreameController::AskForNextBall() {
  ShowHint(GetPositionIceCreamBoxes(_iceCreameExample->GetColorAt(_ballNumber)));
  UnlockIceCreamBoxes(true);
}

void IceCreameController::ShowHint(Ref<Object> tub) const {
  const auto finger = TutorialScript::Instance();
  if (!_isTutorialComplete && finger && tub)
    finger->Tap(tub->Position(), TutorialScript::kDefaultOrder, kInterfaceLayer);
}

void IceCreameController::ChekIceCream(Ref<IceCreamFlyingBall> ball) {
  if (!_isGuestReady) return;

  int slot = _iceCreameExample->IndexOf(ball->GetColor());
  // In the first cone the order of scooping counts as well: slot 1 is refused while `_ballNumber`
  // is 0. The refused ball was never shown, so it stays free in the pool.
  if (!_isTutorialComplete && slot != _ballNumber) {
    PlaySound(kFollowTheFingerLine);
    UnlockIceCreamBoxes(true);
    return;
  }
  // A colour that was not ordered, or whose place is taken, still goes on the cone.
  if (slot == IceCreame::kNoSlot || _iceCreame->GetColorAt(slot) != _emptyIceCreame) {
    // With red, green, blue ordered, a second green finds slot 1 taken and goes to the lowest
    // empty slot. There is one, since fewer than three scoops have landed and the tubs are locked
    // during a flight.
    slot = _iceCreame->IndexOf(_emptyIceCreame);
    _isCorrectIceCreamSet = false;
  }
  ball->Fly(_iceCreame->GetBallPosition(slot), _ballFlyingTime, {this, [this, ball, slot] { PutBall(ball, slot); }});
}

void IceCreameController::PutBall(Ref<IceCreamFlyingBall> ball, int slot) {
  // The slot takes the colour while the ball fades over it; the ball is hidden, and so free for
  // the pool, a second later. The next scoop need not wait for that.
  _iceCreame->SetColorAt(ball->GetColor(), slot);
  CallAfter(IceCreamFlyingBall::kMeltSeconds, {ball, &IceCreamFlyingBall::Hide});
  CheckFinishRound();
}

void IceCreameController::CheckFinishRound() {
  // Landings 1 and 2 ask for another scoop; the third starts the serving, with the tubs still
  // locked from its tap.
  if (++_ballNumber < BALL_NUMBER_IN_ORDER) {
    AskForNextBall();
  } else {
    StartRoutine(FinishRound());
  }
}

// Serving it

Routine IceCreameController::FinishRound() {
  _isGuestReady = false;
  _isTutorialComplete = true;
  TutorialScript::HideInstance();

  co_await Seconds(kSecondsBeforeDecorating);
  co_await Decorate();
  _iceCreame->ShowShine();
  co_await Seconds(kSecondsToAdmire);
  co_await ShowClientReaction();
  co_await HandingOverIceCream();
  if (_isCorrectIceCreamSet) co_await ClientPay();
  co_await ClientLeave();
  StartRound();
}

Routine IceCreameController::Decorate() {
  // For a clip of 2 seconds the sprinkles begin after 1, at its middle, and the animator is
  // switched off after the other.
  const Wait half = Seconds(_machine->ClipLength(kDecorating) / 2);
  _machine->SetEnabled(true);
  _machine->Play(kDecorating, 0, 0.f);
  co_await half;
  _iceCreame->ShowDecor();
  co_await half;
  _machine->SetEnabled(false);
}

Routine IceCreameController::ShowClientReaction() {
  _cloud->SetTrigger(HIDE);
  AudioController::PlaySound(GetReactionSound(_isCorrectIceCreamSet));
  if (_isCorrectIceCreamSet) {
    _client->Happy();
    // The round resumes only on this event, so `Happy` must play a clip that the client's
    // `HappyIndexOf` check recognises.
    co_await Next(_client->OnHappyEnd());
  } else {
    _client->Sad();
    PlaySound(kWrongConeLine);
    co_await Next(_client->OnSadEnd());
  }
}

Routine IceCreameController::HandingOverIceCream() {
  _iceCreame->Move(_client->Hand(), _iceCreamGivingTime, _client->SortingLayerID());
  // With a giving time of 1 and a paw clip of 0.4 the wait is 0.5: the paw is up at 0.9 and the
  // cone arrives at 1.
  co_await Seconds(_iceCreamGivingTime - _client->HandUpDuration(_isCorrectIceCreamSet) - kHandLeadSeconds);
  ClientHandUp();
  co_await Next(_client->OnHandUpEnd());
}

Routine IceCreameController::ClientPay() {
  // Counted before the coins fly, but the bar moves only once `ShowCoins` is done.
  ++_clientNumber;
  _client->Idle();
  _onSale.Raise();
  co_await ShowCoins();
  UpdateBar();
}

Routine IceCreameController::ShowCoins() {
  if (const auto coins = CoinVisualizer::Instance()) {
    co_await coins->ShowInFlight(kPriceInCoins, _client->GetObject().Position(), _bar->GetObject().Position());
  }
}

Routine IceCreameController::ClientLeave() {
  _client->Move(_isCorrectIceCreamSet, *_finishPoint, _clientLeavingTime);
  co_await Next(_client->OnMoveEnd());
}

Routine IceCreameController::GameOver() {
  // A pending `AllowVoice` would raise the flag again after the next line has lowered it.
  CancelCalls({this, &IceCreameController::AllowVoice});
  _isCanPlayAudio = false;
  _bar->Hide();
  AudioController::Release(/*leaveMusic=*/false);
  co_await Say(kClosingLine);
  StopAllRoutines();
  if (const auto panel = FinishController::Instance()) panel->Stars3();
}

// Small helpers

void IceCreameController::UnlockIceCreamBoxes(bool isUnlock) {
  for (const auto& tub : _iceCreamBoxes) tub->EnableCollider(isUnlock);
}

Ref<Object> IceCreameController::GetPositionIceCreamBoxes(Color color) const {
  for (const auto& tub : _iceCreamBoxes) {
    if (tub->GetColor() == color) return tub->GetObject();
  }
  return nullptr;
}

void IceCreameController::UpdateBar() {
  _bar->UpdateValue(static_cast<float>(_clientNumber), static_cast<float>(_clientsToWin));
}

void IceCreameController::PlaySound(std::string_view clip) {
  // Reads the flag and lowers it in one step. A line asked for while another is being said is
  // dropped, not queued.
  if (!std::exchange(_isCanPlayAudio, false)) return;
  AudioController::PlaySound(clip);
  CallAfter(SecondsToSay(clip), {this, &IceCreameController::AllowVoice});
}

std::string IceCreameController::GetReactionSound(bool isHappy, int index) const {
  const Sounds& sounds = isHappy ? _happySounds : _sadSounds;
  // `Pick` needs a list that is not empty, which `Validate` ensures; an index past the end makes
  // `at` throw.
  return index < 0 ? Random().Pick(sounds) : sounds.at(index);
}

}  // namespace GameIceCreame
