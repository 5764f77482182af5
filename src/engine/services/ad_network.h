#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/services/ad_manager.h"
#include "engine/services/service.h"

namespace engine {

enum class AdConsent { Undefined, Accepted, Denied };

enum class AdAudience { Undefined, Children, NotChildren };

/// What the back end reads whenever it needs them.
struct AdSettings {
  bool debugMode = false;
  bool muteSounds = false;
  bool allowInterstitialsWhenVideoIsCheaper = false;
  /// The least seconds between two interstitials, and between two banners.
  int interstitialInterval = 0;
  int bannerRefreshInterval = 30;
  AdConsent consent = AdConsent::Undefined;
  AdAudience audience = AdAudience::Children;
};

/// How the network is set up for this app.
struct AdPreset {
  /// A bit for each `AdType`: banner 1, interstitial 2, rewarded 4.
  unsigned allowedTypes = 0;
  int managerCount = 1;
  AdSize bannerSize = AdSize::None;
};

/// How to start one manager.
struct AdManagerOptions {
  int managerIndex = 0;
  /// Bits as in `AdPreset::allowedTypes`.
  unsigned enabledTypes = 0;
  std::map<std::string, std::string> extras;
};

/// The advertising mediator. The null back end starts, and never has an ad.
class AdNetwork {
 public:
  /// Thrown by `Start` on a device that the network does not serve.
  struct Unsupported : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  virtual ~AdNetwork() = default;

  virtual std::string Version() const { return "none"; }
  virtual AdPreset Preset() const { return {}; }

  /// Starts a manager. `started` is called in a later frame.
  virtual std::shared_ptr<AdManager> Start(const AdManagerOptions& options, Action started);

  /// Counts `AdSettings::interstitialInterval` from now.
  virtual void RestartInterstitialInterval() {}
  /// Has the network check how it was built into the app, and log what it finds.
  virtual void ValidateIntegration() {}

  AdSettings settings;
};

}  // namespace engine
