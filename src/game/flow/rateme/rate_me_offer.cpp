/*
 * Decides when the rating request may appear, and runs its stars and panel. CanBeShown counts
 * exits from the listed scenes in _sceneCounter, while OnClose raises the number of showings kept
 * in DataScript, which CanBeShown checks against its limit.
 */
#include "game/flow/rateme/rate_me_offer.h"

#include "framework/core/debug.h"
#include "framework/rateme/rate_me_module.h"
#include "game/flow/data_script.h"

namespace Game {

using namespace engine;
using namespace QEL;
using RateMePlugin::RateMeModule::OnStarClicked;

namespace {

constexpr int kEveryExits = 3;
constexpr int kLastExit = 6;
constexpr int kShowsOnAnInstall = 2;

}  // namespace

bool RateMeOffer::CanBeShown(const std::string& currentScene) {
  if (rate_me_after_end.contains(currentScene)) {
    Debug::Log(QELDebug::Game, "This scene is correct");
    // Counted ahead of the checks below, so an exit counts even when no offer follows.
    ++_sceneCounter;
  }
  const Ref<DataScript> store = DataScript::Instance();
  // The counter passes at 3 and 6: 4 and 5 leave a remainder, and 7 is beyond kLastExit. At 0 it
  // passes as well, and the base class decides.
  if (!store || store->CountShowRateMe() >= kShowsOnAnInstall || _sceneCounter > kLastExit ||
      _sceneCounter % kEveryExits != 0) {
    return false;
  }
  return RataMeBaseOffer::CanBeShown(currentScene);
}

bool RateMeOffer::OnClose() {
  if (const Ref<DataScript> store = DataScript::Instance(); store && store->CountShowRateMe() < kShowsOnAnInstall) {
    store->SetCountShowRateMe(store->CountShowRateMe() + 1);
  }
  return false;
}

void RateMeStar::Describe(Fields& fields) {
  StarScript::Describe(fields);
  fields.Required("filledStar", _filledStar);
  fields.Required("emptyStar", _emptyStar);
}

void RateMeStar::SetActive(bool active) {
  if (_starImage) _starImage->SetPicture(active ? _filledStar : _emptyStar);
}

void RateMePanel::Describe(Fields& fields) {
  fields.Optional("starsAnimator", _starsAnimator);
  fields.Optional("order", _order);
}

void RateMePanel::OnEnable() {
  OrderedViewsManager::AddView(this, _order);
  RateMePlugin::RateMeModule::PlaySound(true);
  if (_starsAnimator) _starsAnimator->SetEnabled(true);
  OnStarClicked().Add({this, &RateMePanel::StarTouched});
}

void RateMePanel::StarTouched() {
  if (_starsAnimator) _starsAnimator->SetEnabled(false);
  // The first touch ends the subscription; OnDisable removes it too, for a panel that closes with
  // no star touched.
  OnStarClicked().Remove({this, &RateMePanel::StarTouched});
}

void RateMePanel::OnDisable() {
  RateMePlugin::RateMeModule::PlaySound(false);
  OrderedViewsManager::RemoveView(this);
  OnStarClicked().Remove({this, &RateMePanel::StarTouched});
}

// Scaling to zero hides the panel but leaves its object active, so it keeps its place in
// OrderedViewsManager.
void RateMePanel::OnVisibilityChanged(bool visible) { GetObject().SetLocalScale(visible ? 1.f : 0.f); }

}  // namespace Game
