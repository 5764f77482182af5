/*
 * Decides, as one scene gives way to another, whether an interstitial is shown and by which ad
 * manager. The two offers that can show one test the scene being left first and ask the manager
 * afterwards, so a ruled-out scene costs no request. The shop offer shows nothing itself: it only
 * answers, from its flag and its list of transitions.
 */
#include "framework/ads/interstitial_offers.h"

#include <algorithm>

#include "engine/core/enum_names.h"
#include "framework/ads/ads_manager.h"

namespace QEL::ADS {

using namespace engine;

namespace {

// ScenesList answers by reference, so the list that stands for null must outlive the call.
const SceneNames kNoScenes;

}  // namespace

OfferReply InterstitialAdsBaseOffer::TryShow(const std::string& currentScene, const std::string& /*targetScene*/) {
  if (!CanBeShown(currentScene) || !AdsManager::ShowInternal(AdType::Interstitial, AdsManager::Manager())) {
    return OfferReply::Skipped;
  }
  // Reached only once ShowInternal has answered true, so no override is told here of a refused ad.
  OnShow(currentScene);
  return OfferReply::ShowWithAds;
}

const SceneNames& InterstitialAdsBaseOffer::ScenesList() const {
  const SceneNames* scenes = NotAllowedScenes();
  return scenes ? *scenes : kNoScenes;
}

bool InterstitialAdsBaseOffer::CanBeShown(const std::string& currentScene) const {
  if (currentScene == SceneManagement::zero_scene) return false;
  const SceneNames* scenes = NotAllowedScenes();
  return !scenes || !scenes->contains(currentScene);
}

OfferReply PremiumInterAdBaseOffer::TryShow(const std::string& currentScene, const std::string& /*targetScene*/) {
  if (!CanBeShown(currentScene) || !AdsManager::ShowInternal(AdType::Interstitial, AdsManager::Promo())) {
    return OfferReply::Skipped;
  }
  return OfferReply::ShowWithAds;
}

const SceneNames& PremiumInterAdBaseOffer::ScenesList() const {
  const SceneNames* scenes = ShowAfterScenes();
  return scenes ? *scenes : kNoScenes;
}

bool PremiumInterAdBaseOffer::CanBeShown(const std::string& currentScene) const {
  // AllowAdditionalAd is true on a mobile platform with some kind of ad enabled; the promotion is
  // kept for the other cases.
  if (currentScene == SceneManagement::zero_scene || AdsInterop::AllowAdditionalAd()) return false;
  return ScenesList().contains(currentScene);
}

OfferReply InterstitialAdsShopOffer::TryShow(const std::string& currentScene, const std::string& targetScene) {
  if (isAllowedInterstitial) return OfferReply::Skipped;
  const SceneTransition transition{currentScene, targetScene};
  // Both names must match, in order: a listed {A, B} gives Skipped for A to B, while B to A gives
  // ShownNoAds.
  const bool listed = std::ranges::find(allowedTransitionForAds, transition) != allowedTransitionForAds.end();
  return listed ? OfferReply::Skipped : OfferReply::ShownNoAds;
}

const SceneNames& InterstitialAdsShopOffer::ScenesList() const { return kNoScenes; }

void InterstitialAdsShopOffer::AddSceneToAllowedInterstitialTransition(Scenes current, Scenes target) {
  AddSceneToAllowedInterstitialTransition({EnumName(current), EnumName(target)});
}

void InterstitialAdsShopOffer::AddSceneToAllowedInterstitialTransition(SceneTransition transition) {
  allowedTransitionForAds.push_back(std::move(transition));
}

}  // namespace QEL::ADS
