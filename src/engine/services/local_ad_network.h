#pragma once

#include <filesystem>
#include <vector>

#include "engine/services/ad_network.h"

namespace engine {

/// An ad network of our own, for a phone build that has no vendor: it shows pictures from a folder as a banner, as a
/// closable full-screen ad and as a rewarded ad, and reports impressions and revenue as a real one would.
/// The folder holds "banner", "interstitial" and "rewarded" folders of PNG, JPEG or WebP files; a rewarded ad may use
/// the interstitial pictures. Without a folder, or without pictures for a kind, there is no fill for it.
class LocalAdNetwork final : public AdNetwork {
 public:
  enum class Mode {
    Fill,
    /// Never has an ad.
    NoFill,
    /// Has ads, and every show fails.
    Fail,
  };

  struct Options {
    std::filesystem::path folder;
    Mode mode = Mode::Fill;
    /// What each impression earns, in US dollars.
    double revenuePerImpression = 0.002;
    /// Seconds before a full-screen ad can be closed, and before a rewarded one has earned its reward.
    float closableAfter = 2;
    float rewardAfter = 5;
    /// The least seconds between two interstitials, counted from the start and from each rewarded ad.
    int interstitialInterval = 60;
  };

  explicit LocalAdNetwork(Options options);

  std::string Version() const override { return "local 1.0"; }
  AdPreset Preset() const override;
  std::shared_ptr<AdManager> Start(const AdManagerOptions& options, Action started) override;
  void RestartInterstitialInterval() override;

  /// The real second from which the next interstitial may show.
  float NextInterstitialTime() const;

 private:
  Options _options;
  float _intervalStart = -1e9f;
};

}  // namespace engine
