#pragma once

#include <memory>
#include <vector>

#include "framework/scenes/scene_offer.h"

// The offers that every transition asks. The list begins with the registry's `InitializeSceneOffer` entries.

namespace QEL::SceneManagement::SceneLoaderBase {

/// Registers it, unless it is empty or registered.
void AddOffer(const std::shared_ptr<ISceneOffer>& offer);
void RemoveOffer(const ISceneOffer* offer);

/// The offers by rising priority.
const std::vector<std::shared_ptr<ISceneOffer>>& Offers();

/// The registered offer of that type with the lowest priority.
template <class T>
std::shared_ptr<T> FindOffer() {
  for (const auto& offer : Offers()) {
    if (auto match = std::dynamic_pointer_cast<T>(offer)) return match;
  }
  return nullptr;
}

template <class T>
void RemoveOffers() {
  while (const std::shared_ptr<T> offer = FindOffer<T>()) RemoveOffer(offer.get());
}

/// Asks the offers from the highest priority down, until one takes the transition.
OfferReply CheckAllOffers(std::string currentScene, std::string targetScene);

/// The target from which an offer has redirected; empty when none has.
std::string GetSuspendedSceneName();
/// The scene that the last transition left, not counting the offers' own.
std::string GetPreviousSceneName();

}  // namespace QEL::SceneManagement::SceneLoaderBase

namespace QEL::SceneOfferExtension {

/// Ends an offer's show: the running transition goes on, or else a new one leads to the suspended scene.
void CompleteOffer(ISceneOffer& offer);

}  // namespace QEL::SceneOfferExtension
