#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/threads.h"

// What a started ad network offers. As with every seam, the classes themselves are the null back end, which never has
// an ad. Back ends raise the events on the main thread.

namespace engine {

enum class AdType { Banner, Interstitial, Rewarded };

enum class AdPosition { TopCenter, TopLeft, TopRight, BottomCenter, BottomLeft, BottomRight, Undefined = 7 };

enum class AdSize { None, Banner };

/// One showing of an ad.
struct AdImpression {
  AdType type = AdType::Banner;
  std::string network;
  std::string creativeId;
  /// What all of this player's impressions have earned so far, and how many they are.
  double lifetimeRevenue = 0;
  int impressionDepth = 0;
};

/// The maker's own ad, shown when no network has one.
struct HouseAd {
  std::string headline;
  std::string adText;
  std::string destinationURL;
  std::string imageURL;
  std::string iconURL;

  bool operator==(const HouseAd&) const = default;
};

/// What happens to the ads of one type. Failures carry the error's text.
struct AdEvents {
  Event<> loaded;
  Event<const std::string&> failedToLoad;
  Event<const AdImpression&> opening;
  Event<const std::string&> failedToShow;
  Event<> clicked;
  /// A rewarded ad was watched to its end.
  Event<> completed;
  Event<> closed;
};

class BannerView {
 public:
  explicit BannerView(AdSize size = AdSize::Banner) : _size(size) {}
  virtual ~BannerView() = default;

  virtual bool IsReady() const { return false; }
  /// Where it is on the screen, in pixels.
  virtual Rect PixelRect() const { return {}; }
  virtual void SetActive(bool /*active*/) {}
  virtual void SetPosition(AdPosition position) { _position = position; }

  AdPosition Position() const { return _position; }
  AdSize Size() const { return _size; }

  AdEvents events;

 private:
  AdSize _size;
  AdPosition _position = AdPosition::BottomCenter;
};

class AdManager {
 public:
  virtual ~AdManager() = default;

  virtual bool IsReady(AdType /*type*/) const { return false; }
  /// Shows an interstitial or a rewarded ad. `closed` or `failedToShow` follows in a later frame.
  virtual void Show(AdType type) {
    CallOnMainThread({_lifetime, [this, type] { Events(type).failedToShow.Raise("NoFill"); }});
  }
  virtual BannerView& Banner(AdSize /*size*/) { return _banner; }

  virtual void SetEnabled(AdType type, bool enabled) { _enabled.at(static_cast<size_t>(type)) = enabled; }
  bool IsEnabled(AdType type) const { return _enabled.at(static_cast<size_t>(type)); }

  /// Whether an ad may greet the player who comes back to the app.
  virtual void SetAppReturnAdsEnabled(bool /*enabled*/) {}
  virtual void SetHouseAd(const HouseAd& /*ad*/) {}
  virtual bool IsTestAdMode() const { return false; }
  /// Opens the network's own debugging screen, and answers whether it has one.
  virtual bool TryOpenDebugger() { return false; }

  /// The events of the full-screen types; a banner's are on its view.
  AdEvents& Events(AdType type) { return _events.at(static_cast<size_t>(type)); }

 private:
  static constexpr size_t kTypes = 3;

  Owner _lifetime;
  BannerView _banner;
  std::array<bool, kTypes> _enabled{};
  std::array<AdEvents, kTypes> _events;
};

}  // namespace engine
