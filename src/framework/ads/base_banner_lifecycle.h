#pragma once

#include <optional>

#include "engine/services/ad_manager.h"
#include "framework/scenes/fade_callback_receiver.h"

namespace QEL::ADS {

/// The rules of the small banner. A scene may override them until the screen next begins to get dark.
class BaseBannerLifecycle : public engine::Owner, public IFadeCallbackReceiver {
 public:
  BaseBannerLifecycle();

  void Show();
  void Hide();
  void SetPositionInternal(engine::AdPosition position);

  /// What the scene has asked for, if anything.
  std::optional<bool> VisibleByAPI() const { return _visibleByAPI; }
  engine::AdPosition PositionByAPI() const { return _positionByAPI; }

  void OnScreenBeganToGetDark() override;
  void OnScreenBecameFullyVisible() override {}

 private:
  std::optional<bool> _visibleByAPI;
  engine::AdPosition _positionByAPI = engine::AdPosition::Undefined;
};

}  // namespace QEL::ADS
