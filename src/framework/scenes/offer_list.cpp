/*
 * Keeps the offers sorted by priority and lets them step in when a transition begins. The list is
 * filled from the registry on first use; a check then walks a reversed copy of it and stops at the
 * first offer that does not skip. The outcome is kept in shared state: a redirecting offer leaves
 * the original target there as the suspended scene, and completing the offer later leads back to
 * it.
 */
#include "framework/scenes/offer_list.h"

#include "engine/app.h"
#include "engine/core/global.h"
#include "framework/core/debug.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL::SceneManagement::SceneLoaderBase {

using namespace engine;

namespace {

using OfferList = std::vector<std::shared_ptr<ISceneOffer>>;

struct State {
  OfferList offers;
  bool built = false;
  std::string suspendedScene;
  std::string previousScene = none_scene;
};

void LogOffer(std::string_view what, const ISceneOffer& offer) {
  Debug::Log(QELDebug::SceneLoader, "{}: {}:{}", what, ShortTypeName(typeid(offer)), offer.OfferScene());
}

// Keeps the list sorted by inserting behind offers of equal priority. Adding a 40 to 10, 40, 50
// puts it third; as the check runs from the back, the newer 40 is asked before the older one.
bool Insert(OfferList& offers, const std::shared_ptr<ISceneOffer>& offer) {
  if (!offer || offer->IsEmpty() || std::ranges::count(offers, offer) > 0) return false;
  offers.insert(std::ranges::upper_bound(offers, offer->Priority(), {}, &ISceneOffer::Priority), offer);
  return true;
}

OfferList& BuiltList() {
  State& state = Global<State>();
  // The flag is set before any offer is created, so a creator that itself reaches for the list
  // gets it as it stands instead of starting a second build.
  if (std::exchange(state.built, true)) return state.offers;
  for (const InitializeSceneOffer& entry : App::GetRegistry().All<InitializeSceneOffer>()) {
    Debug::Guard(QELDebug::SceneLoader, "create offer", [&] { Insert(state.offers, entry.create()); });
  }
  Debug::Log(QELDebug::SceneLoader, "Initialize Scene Offers count: {}", state.offers.size());
  return state.offers;
}

OfferReply Ask(const std::shared_ptr<ISceneOffer>& offer, const std::string& current, const std::string& target) {
  if (!offer->IsValid()) {
    // The caller's copy of the list still holds the offer, so it can be logged after this.
    std::erase(BuiltList(), offer);
    LogOffer("Check Scene Offers removed invalid", *offer);
    return OfferReply::Skipped;
  }
  const OfferReply reply = offer->TryShow(current, target);
  if (reply == OfferReply::ShownNoAds) LogOffer("Scene Offer redirect to " + GetTargetSceneName(), *offer);
  if (reply == OfferReply::ShowWithAds) LogOffer("Scene Offer Shown with Ads", *offer);
  return reply;
}

OfferReply AskInTurn(const std::string& current, const std::string& target) {
  if (Offers().empty()) {
    Debug::Log(QELDebug::SceneLoader, "Check Scene Offers skipped, offers not found");
  } else {
    Debug::Log(QELDebug::SceneLoader, "Check Scene Offers found: {}", Offers().size());
  }
  // Over a copy, since an offer may add and remove others.
  for (const auto& offer : OfferList(Offers().rbegin(), Offers().rend())) {
    if (std::ranges::count(Offers(), offer) == 0) continue;
    // An offer that fails before it gives a reply counts as having skipped, and the next one is
    // asked.
    OfferReply reply = OfferReply::Skipped;
    Debug::Guard(QELDebug::SceneLoader, "offer", [&] { reply = Ask(offer, current, target); });
    if (reply != OfferReply::Skipped) return reply;
  }
  Debug::Log(QELDebug::SceneLoader, "All Offers are checked and skipped");
  return OfferReply::Skipped;
}

}  // namespace

void AddOffer(const std::shared_ptr<ISceneOffer>& offer) {
  if (Insert(BuiltList(), offer)) LogOffer("Add Scene Offer", *offer);
}

void RemoveOffer(const ISceneOffer* offer) {
  OfferList& offers = Global<State>().offers;
  const auto found = std::ranges::find(offers, offer, &std::shared_ptr<ISceneOffer>::get);
  if (found == offers.end()) return;
  // Holds on to the offer past the erase, since the list may have been its last owner and the log
  // still needs it.
  const std::shared_ptr<ISceneOffer> removed = std::move(*found);
  offers.erase(found);
  LogOffer("Remove Scene Offer", *removed);
}

const OfferList& Offers() { return BuiltList(); }

OfferReply CheckAllOffers(std::string currentScene, std::string targetScene) {
  const OfferReply reply = AskInTurn(currentScene, targetScene);
  State& state = Global<State>();
  // Any other reply empties the name, so a target left from an earlier redirect does not linger.
  state.suspendedScene = reply == OfferReply::ShownNoAds ? std::move(targetScene) : "";
  // Leaving an offer's own scene does not count. Going from a menu through an offer's scene to a
  // level leaves the menu as the previous scene, provided that offer is still registered.
  if (std::ranges::count(Offers(), currentScene, &ISceneOffer::OfferScene) == 0) {
    state.previousScene = std::move(currentScene);
  }
  return reply;
}

std::string GetSuspendedSceneName() { return Global<State>().suspendedScene; }
std::string GetPreviousSceneName() { return Global<State>().previousScene; }

}  // namespace QEL::SceneManagement::SceneLoaderBase

namespace QEL {

void SceneOfferExtension::CompleteOffer(ISceneOffer& offer) {
  if (const auto transition = SceneLoaderBase::GetTransitionHandler()) return transition->CompleteOffer(offer);
  const std::string suspended = SceneLoaderBase::GetSuspendedSceneName();
  Debug::Log(QELDebug::SceneLoader, "Complete Offer and continue load: {}", suspended);
  SceneLoaderBase::SwitchToScene(suspended);
}

}  // namespace QEL
