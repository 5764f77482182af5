/*
 * Plays a customer's visit as a chain of routines, from walking up to walking off, around the
 * order it holds. Arrive opens the order, and TakeProduct ticks things off until the order raises
 * Oncomplete; that event or the wait timer leads to CustomerReaction, which closes the order and
 * starts React. A happy customer then reports to the controller and waits for the coins, a sad one
 * leaves directly. WalkOff raises OnLeave at the end, which frees the place. _canTakeOrder marks
 * the stretch in which products are accepted.
 */
#include "games/beach-pool/snack-bar/customer.h"

#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/kit/ambience/visitor.h"
#include "game/kit/mini_game/coin_visualizer.h"
#include "games/beach-pool/snack-bar/beach_controller.h"

namespace BeachFeeding {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr int kBodyTrack = 0;
constexpr float kWalkInSeconds = 1.5f;
constexpr float kWalkOutSeconds = 2;
// Both the largest order and the number of side icons that Validate demands.
constexpr int kOrderSize = 2;
constexpr char kRightProductSound[] = "fx-5";
constexpr char kHappySound[] = "StarsSound";

// Dereferences without a check, so it may be used only while a bar is present. Start asks Instance
// itself and copes with none.
BeachController& Controller() { return *BeachController::Instance(); }

}  // namespace

// The order

void Order::GenerateOrder(int maxNumberOfProducts) {
  ClearOrder();
  const BeachController& controller = Controller();
  const auto& products = controller.AvaliableProducts();
  if (!controller.IsTutorialComplete()) {
    _orderProducts.push_back({products.front()});
    return;
  }
  // With the default tuning, six happy customers give 0.98 * 2 = 1.96, cut to one thing; the
  // seventh gives 1.08 * 2 = 2.16, so pairs begin there. The lower bound keeps an order from being
  // empty.
  const int count = std::clamp(static_cast<int>(controller.GameDifficulty() * 2), 1, maxNumberOfProducts);
  if (count == 1) {
    _orderProducts.push_back({Random().Pick(products)});
    return;
  }
  // A pair is one of each kind, not two free draws, and the drink comes first, so it gets the
  // first icon.
  for (const Products type : {Products::drink, Products::food}) {
    std::vector<ProductInfo> ofType;
    std::ranges::copy_if(products, std::back_inserter(ofType), [&](const auto& each) { return each.type == type; });
    _orderProducts.push_back({Random().Pick(ofType)});
  }
}

bool Order::Wants(const Product& product) const {
  return std::ranges::any_of(_orderProducts,
                             [&](const auto& item) { return !item.isCompleted && product.Compare(item.product); });
}

// Raise runs the customer's handler before it returns, and that handler clears the order. The
// iterator is invalid from then on, so nothing after the event may use it.
bool Order::TrySatisfied(const Product& product) {
  const auto item = std::ranges::find_if(
      _orderProducts, [&](const auto& each) { return !each.isCompleted && product.Compare(each.product); });
  if (item == _orderProducts.end()) return false;
  item->isCompleted = true;
  if (std::ranges::all_of(_orderProducts, &ProductsSet::isCompleted)) {
    _isCompleted = true;
    _oncomplete.Raise();
  }
  return true;
}

void Order::ClearOrder() {
  _orderProducts.clear();
  _isCompleted = false;
}

// The customer

void Customer::Describe(Fields& fields) {
  fields.Required("anim", _anim);
  fields.Optional("waitTime", _waitTime);
  fields.Required("cloud", _cloud);
  fields.Required("icons", _icons);
  fields.Required("iconMiddle", _iconMiddle);
  fields.Required("midleOkIcon", _midleOkIcon);
  fields.Required("okIcons", _okIcons);
  fields.Required("heartsEffect", _heartsEffect);
  fields.Required("takeOrderCollider", _takeOrderCollider);
  fields.Optional("idleAnimations", _idleAnimations);
}

void Customer::Validate() const {
  // HideOrderIcons walks both lists with a single index, so their sizes must agree.
  if (_icons.size() != kOrderSize || _okIcons.size() != kOrderSize)
    throw std::runtime_error("'icons' and 'okIcons' need one for each thing of a two-item order");
  if (_idleAnimations.empty()) throw std::runtime_error("'idleAnimations' needs a clip");
  if (_waitTime <= 0) throw std::runtime_error("'waitTime' must be positive");
  _anim->RequireClips(_idleAnimations);
  _anim->RequireClips({HAPPY_WALK_ANIMATION, REACTION_SAD_ANIMATION, REACTION_HAPPY_ANIMATION, REACTION_ANIMATION});
  for (const auto* mouth : {SAD_MOUTH_ATTACHMENT, SMILE_MOUTH_ATTACHMENT}) {
    if (!_anim->HasAttachment(MOUTH_SLOT_ATTACHMENT, mouth))
      throw std::runtime_error(std::string("the skin has no mouth '") + mouth + "'");
  }
}

void Customer::Start() {
  _order.Oncomplete().Add({this, &Customer::OnOrderComplete});
  if (const auto controller = BeachController::Instance()) controller->OnGameOver().Add({this, &Customer::Stop});
  _takeOrderCollider->SetEnabled(false);
}

void Customer::OnDestroy() { _order.Oncomplete().Remove({this, &Customer::OnOrderComplete}); }

std::string Customer::GetAnyAnimation(const std::vector<std::string>& names) const { return Random().Pick(names); }

// The sign of the scale sets the facing: a skeleton at -0.5 that walks right gets 0.5, its size
// unchanged. The stride is matched to distance over time, so 6 units in 1.5 seconds make 4 per
// second, and the linear ease holds that speed all the way. The duration must not be zero.
Routine Customer::Walk(float x, float duration) {
  // Only the skeleton turns, so that the bubble reads the right way round.
  Object& body = GetObject();
  Object& skeleton = _anim->GetObject();
  const Vec2 scale = skeleton.LocalScale();
  skeleton.SetLocalScale({x < body.Position().x ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
  Game::Ambience::MatchStride(*_anim, std::abs(x - body.Position().x) / duration);
  co_await MoveXTo(body, x, duration).SetEase(Ease::Linear);
}

void Customer::WalkToOrderPoint(const Object& point) {
  GetObject().SetActive(true);
  HideOrder();
  _anim->SetSlotsToSetupPose();  // the mouth of the last visit
  _anim->SetAnimation(kBodyTrack, HAPPY_WALK_ANIMATION, true);
  // Only the coordinate is handed over, so the routine keeps no reference to the point while it is
  // suspended.
  StartRoutine(Arrive(point.Position().x));
}

Routine Customer::Arrive(float x) {
  co_await Walk(x, kWalkInSeconds);
  const auto idle = _anim->SetAnimation(kBodyTrack, GetAnyAnimation(_idleAnimations), true);
  // Attention first waits for this idle to end. The flag its loop tests is set below, with no wait
  // in between.
  _attention = StartRoutine(Attention(idle));

  // During the tutorial no timer is started, so the customer cannot run out of patience; the hint
  // appears instead.
  if (Controller().IsTutorialComplete()) {
    _corutine = StartRoutine(WaitTimer());
  } else if (const auto hinter = Controller().Hinter()) {
    hinter->SetActive(true);
  }
  _canTakeOrder = true;
  _order.GenerateOrder(kOrderSize);
  ShowOrder();
  _takeOrderCollider->SetEnabled(true);
}

// Alternates a wave with one idle clip while the order is open. The flag is tested again after the
// wave because the order may have closed in the meantime.
Routine Customer::Attention(Ref<TrackEntry> idle) {
  co_await idle;
  while (_canTakeOrder) {
    const auto wave = _anim->SetAnimation(kBodyTrack, REACTION_ANIMATION, false);
    AudioController::PlaySound(Controller().GetReactionSound(true, 0));
    co_await wave;
    if (!_canTakeOrder) break;
    co_await _anim->SetAnimation(kBodyTrack, GetAnyAnimation(_idleAnimations), false);
  }
}

// The time runs from arrival and covers the whole order; handing over one thing of a pair does not
// extend it.
Routine Customer::WaitTimer() {
  co_await Seconds(_waitTime);
  CustomerReaction(false);
}

// What it is given

bool Customer::CheckProduct(const Product& product) {
  // Changes nothing in the order; the ticking off is left to TakeProduct. Outside an open order
  // the list is empty, so nothing is wanted.
  if (!_order.Wants(product)) return false;
  if (const auto hinter = Controller().Hinter()) hinter->SetActive(false);
  AudioController::PlaySound(kRightProductSound);
  _heartsEffect->Play();
  return true;
}

void Customer::TakeProduct(const Product& product) {
  if (!_canTakeOrder) return;
  _order.TrySatisfied(product);
  // If that was the last thing, the order has already been cleared by now, and this call finds no
  // items and leaves the icons as they are.
  UpdateIcons();
}

void Customer::OnOrderComplete() {
  // The last tick has to be drawn before CustomerReaction clears the order, as the icons are read
  // from it.
  UpdateIcons();
  CustomerReaction(true);
}

// Products are refused from the first line on. Stopping the timer keeps a served customer from
// turning sad later, and stopping Attention keeps a wave or an idle from replacing the reaction
// clip. The bubble stays up until React hides it.
void Customer::CustomerReaction(bool isSatisfied) {
  _canTakeOrder = false;
  _takeOrderCollider->SetEnabled(false);
  if (isSatisfied) AudioController::PlaySound(kHappySound);
  // The clip loops, so a happy customer keeps it up while the coins fly, until Leave sets the
  // walk.
  const auto reaction =
      _anim->SetAnimation(kBodyTrack, isSatisfied ? REACTION_HAPPY_ANIMATION : REACTION_SAD_ANIMATION, true);
  AudioController::PlaySound(Controller().GetReactionSound(isSatisfied));
  _corutine.Stop();
  _attention.Stop();
  _order.ClearOrder();
  StartRoutine(React(reaction, isSatisfied));
}

// Only a happy customer ends the tutorial, counts towards the goal and pays. A sad one goes
// straight to Leave, and its place is freed without any gain.
Routine Customer::React(Ref<TrackEntry> reaction, bool isSatisfied) {
  co_await reaction;
  HideOrder();
  if (!isSatisfied) {
    Leave(SAD_MOUTH_ATTACHMENT);
    co_return;
  }
  BeachController& controller = Controller();
  controller.SetTutorialComplete();
  controller.SuccesfulCustomer();
  controller.ShowCoins(GetObject().Position());
  if (const auto coins = Game::CoinVisualizer::Instance()) {
    // The coin event is shared with the bar and other customers, so LeaveWithSmile unsubscribes
    // when it runs; otherwise later coins would send this customer off again. Without a visualizer
    // the event would not come, hence the direct call.
    coins->OnEndAllShow().Add({this, &Customer::LeaveWithSmile});
  } else {
    LeaveWithSmile();
  }
}

// Its bubble

void Customer::ShowOrder() {
  _cloud->SetActive(true);
  // Clears the icons and ticks of the previous order first, since a single thing uses the middle
  // icon and a pair the two side ones.
  HideOrderIcons();
  const auto& items = _order.OrderProducts();
  if (items.size() == 1) {
    _iconMiddle->SetPicture(items.front().product.icon);
    _iconMiddle->GetObject().SetActive(true);
    return;
  }
  for (size_t i = 0; i < items.size() && i < _icons.size(); ++i) {
    _icons[i]->SetPicture(items[i].product.icon);
    _icons[i]->GetObject().SetActive(true);
  }
}

void Customer::HideOrderIcons() {
  _iconMiddle->GetObject().SetActive(false);
  _midleOkIcon->SetActive(false);
  for (size_t i = 0; i < _okIcons.size(); ++i) {
    _icons[i]->GetObject().SetActive(false);
    _okIcons[i]->SetActive(false);
  }
}

void Customer::HideOrder() {
  _cloud->SetActive(false);
  HideOrderIcons();
  for (const auto& icon : _icons) icon->SetPicture(nullptr);
}

void Customer::UpdateIcons() {
  const auto& items = _order.OrderProducts();
  if (items.size() == 1) {
    _midleOkIcon->SetActive(true);
    return;
  }
  // Ticks are only added here; HideOrderIcons is what takes them away.
  for (size_t i = 0; i < items.size() && i < _okIcons.size(); ++i) {
    if (items[i].isCompleted) _okIcons[i]->SetActive(true);
  }
}

// Going

void Customer::LeaveWithSmile() {
  if (const auto coins = Game::CoinVisualizer::Instance())
    coins->OnEndAllShow().Remove({this, &Customer::LeaveWithSmile});
  Leave(SMILE_MOUTH_ATTACHMENT);
}

void Customer::Leave(std::string_view mouth) {
  _anim->SetAnimation(kBodyTrack, HAPPY_WALK_ANIMATION, true);
  const auto& points = Controller().LeavePoints();
  // The draw's upper bound is the smaller of 2 and the number of points: 2 for five points, 1 for
  // a single one. The controller's Validate rules out an empty list.
  const auto& point = points[Random().Range(0, std::min<int>(2, static_cast<int>(points.size())))];
  _anim->SetAttachment(MOUTH_SLOT_ATTACHMENT, mouth);
  StartRoutine(WalkOff(point->Position().x));
}

Routine Customer::WalkOff(float x) {
  co_await Walk(x, kWalkOutSeconds);
  _anim->ClearTracks();
  // Raised last, because the listener puts the customer back on the free list, where it can be
  // called to a place again.
  _onLeave.Raise();
}

// The walk is a tween on the object, so it is ended separately from the routine that awaits it.
// OnLeave is not raised and the order is not cleared, so a customer at the bar keeps its place and
// its bubble.
void Customer::Stop() {
  StopAllRoutines();
  Tweens::Of(GetObject()).Kill(Ending::CompleteSilently);
  _anim->ClearTracks();
  _canTakeOrder = false;
  _takeOrderCollider->SetEnabled(false);
}

}  // namespace BeachFeeding
