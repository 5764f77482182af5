/*
 * Turns a touch into a number on the screen. A collector entering a diamond's trigger is handed
 * the diamond, adds its count to the total and raises an event with that count and the collector's
 * own position; a view subscribed to the event flies copies to itself and adds each arriving share
 * to its text. The total thus grows at the touch, the shown number only on arrival.
 */
#include "games/slide-river/slide-race/diamond.h"

#include <fmt/format.h>

#include "framework/audio/audio_controller.h"

namespace Game::Quoddle::Zuzed::Scripts {

using namespace engine;
using ::Game::Scripts::Common::PositionCalculation;
using ::Game::Scripts::Interfaces::ICollector;

void Diamond::Describe(Fields& fields) {
  fields.Optional("particleSystem", _particleSystem);
  fields.Optional("starCollectedSound", _starCollectedSound);
  fields.Optional("count", _count);
}

void Diamond::OnTriggerEnter(Collider& other) {
  const auto collector = other.GetObject().Get<ICollector<Ref<Diamond>>>();
  if (!collector) return;
  collector->Collect(this);
  GetObject().SetActive(false);
  if (_particleSystem) {
    // The sparkle is the diamond's own, so it stays behind in the world as the diamond goes.
    _particleSystem->GetObject().SetParent(GetObject().Parent());
    // Comes after the move, because a child of the switched-off diamond would be inactive as well.
    _particleSystem->Play();
  }
  if (!_starCollectedSound.empty())
    QEL::AudioController::PlaySound(_starCollectedSound, QEL::AudioController::FX, 1, false);
}

void CollectorCounterView::Describe(Fields& fields) {
  fields.Required("text", _text);
  fields.Required("flightObjectFactory", _flightObjectFactory);
  fields.Optional("positionCalculation", _positionCalculation);
}

void CollectorCounterView::Awake() {
  if (!_animatedObjectsFlight) _animatedObjectsFlight.emplace(_flightObjectFactory);
}

void CollectorCounterView::OnDestroy() {
  if (_collector) _collector->OnCollected().Remove({this, &CollectorCounterView::OnCollected});
}

void CollectorCounterView::SetCollector(Ref<ICollector<>> collector) {
  // The old subscription goes first, so passing the same collector twice still leaves one, and
  // passing null only unsubscribes.
  if (_collector) _collector->OnCollected().Remove({this, &CollectorCounterView::OnCollected});
  _collector = collector;
  if (_collector) _collector->OnCollected().Add({this, &CollectorCounterView::OnCollected});
}

void CollectorCounterView::PlayCollectAnimation(int count, Vec2 position,
                                                Ref<PositionCalculation> positionCalculation) {
  const Vec2 from = positionCalculation ? positionCalculation->CalculatePosition(position) : position;
  // A collector may count before the view has woken: its flight is made then.
  if (!_animatedObjectsFlight) _animatedObjectsFlight.emplace(_flightObjectFactory);
  _animatedObjectsFlight->Play(count, kMostFlyingCopies, from, GetObject().Position(), {},
                               {this, &CollectorCounterView::OnArrived});
}

void CollectorCounterView::OnArrived(int share) {
  // Sums arrivals instead of reading the collector's total: if that held 3 before SetCollector and
  // then gains 1, the view counts only the 1.
  _count += share;
  _text->SetText(fmt::format("{}", _count));
}

}  // namespace Game::Quoddle::Zuzed::Scripts

namespace Game::ZoverOzura2::Scripts::CollectSystem {

using namespace engine;

void Collector::Collect(Ref<Quoddle::Zuzed::Scripts::Diamond> collectable) {
  // Added before the event is raised, so a listener asking TotalCount() gets the new sum: 4 held
  // and a diamond of 1 give 5.
  _totalCount += collectable->Count();
  _onCollected.Raise(collectable->Count(), GetObject().Position());
}

}  // namespace Game::ZoverOzura2::Scripts::CollectSystem
