#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/scenes/scene_names.h"

namespace QEL {

enum class OfferReply : signed char {
  /// Ask the next offer.
  Skipped,
  /// It has redirected the transition to its own scene.
  ShownNoAds,
  /// It shows a full-screen ad, for which the transition waits.
  ShowWithAds,
};

/// A rule that every transition asks once the screen is dark. It is held by `std::shared_ptr`.
class ISceneOffer {
 public:
  virtual ~ISceneOffer() = default;

  /// An offer with nothing to do is not registered.
  virtual bool IsEmpty() const = 0;
  /// An offer that no longer applies is removed when it is met.
  virtual bool IsValid() const = 0;
  /// The highest is asked first.
  virtual int Priority() const = 0;
  virtual OfferReply TryShow(const std::string& currentScene, const std::string& targetScene) = 0;
  /// The scenes that it concerns.
  virtual const SceneNames& ScenesList() const = 0;
  /// Its own scene, if it has one.
  virtual std::string OfferScene() const { return ""; }
};

namespace SceneManagement {

/// The registry entry for an offer that is made when offers are first needed:
/// `registry.Add(InitializeSceneOffer::Of<RateMeOffer>())`.
struct InitializeSceneOffer {
  std::function<std::shared_ptr<ISceneOffer>()> create;

  template <std::derived_from<ISceneOffer> T>
  static InitializeSceneOffer Of() {
    return {[] { return std::make_shared<T>(); }};
  }
};

}  // namespace SceneManagement
}  // namespace QEL
