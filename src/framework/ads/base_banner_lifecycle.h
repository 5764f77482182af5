#pragma once

#include <climits>
#include <optional>
#include <string>

#include "engine/services/ad_manager.h"
#include "framework/scenes/fade_callback_receiver.h"
#include "framework/ui/ordered_views.h"

namespace QEL::ADS {

/// The rules of the small banner: scenes without it, a position for each scene, and overrides by the scene's own code
/// that last until the screen next begins to get dark. The banner is the lowest pop-up, so that any other covers it,
/// and it is hidden while a transition's fade is on.
class BaseBannerLifecycle : public engine::Owner, public IFadeCallbackReceiver, public IOrderedView {
 public:
  BaseBannerLifecycle();
  /// Takes over the state of the rules that it replaces, and their place with the fade.
  explicit BaseBannerLifecycle(BaseBannerLifecycle* previous);

  void Show();
  void Hide();
  void SetPositionInternal(engine::AdPosition position);
  /// Drops the overrides and applies the scene's rules.
  void RefreshForCurrentScene();
  /// Hides the banner, or moves and shows it, as the active scene's rules and the overrides say.
  void RestoreImpression();

  /// Whether the banner may show in the scene.
  bool IsVisible(const std::string& scene) const;
  /// Whether the banner view is on screen.
  bool IsVisible() const { return _visibleNow; }
  /// The override, else the scene's position; without a scene, where the banner view is.
  engine::AdPosition GetPosition(const std::optional<std::string>& scene) const;
  bool IsAllowedToShow() const;

  /// What the scene has asked for, if anything.
  std::optional<bool> VisibleByAPI() const { return _visibleByAPI; }
  engine::AdPosition PositionByAPI() const { return _positionByAPI; }

  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override;
  void OnVisibilityChanged(bool visible) override;
  /// Rules of the same kind are one: the fade holds only the first.
  bool Equals(const IFadeCallbackReceiver& other) const override { return typeid(*this) == typeid(other); }

 protected:
  virtual bool IsVisibleOnScene(const std::string& /*scene*/) const { return true; }
  virtual int GetVisibleOrder() const { return INT_MIN; }
  virtual engine::AdPosition GetPositionOnScene(const std::string& /*scene*/) const {
    return engine::AdPosition::BottomCenter;
  }
  /// Where the banner stays during a fade; `Undefined` hides it.
  virtual engine::AdPosition GetPositionOnScreenFade() const { return engine::AdPosition::Undefined; }
  virtual void OnPositionChanged(engine::AdPosition /*position*/) {}

 private:
  void SetPositionNative(engine::AdPosition position);
  void ShowInternal();
  void HideInternal();
  void ClearOverrides();

  std::optional<bool> _visibleByAPI;
  engine::AdPosition _positionByAPI = engine::AdPosition::Undefined;
  bool _visibleNow = false;
  bool _shouldVisible = false;
  bool _screenIsFaded = false;
};

/// The framework's default rules: a banner at the bottom in every scene but the boot scene.
class SmallBannerAdLifecycle : public BaseBannerLifecycle {
 public:
  using BaseBannerLifecycle::BaseBannerLifecycle;
};

}  // namespace QEL::ADS
