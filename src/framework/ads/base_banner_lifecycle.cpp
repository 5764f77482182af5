#include "framework/ads/base_banner_lifecycle.h"

#include "framework/core/debug.h"
#include "framework/scenes/service_fade.h"

namespace QEL::ADS {

using namespace engine;

BaseBannerLifecycle::BaseBannerLifecycle() { ServiceFade::AddReceiver(this); }

void BaseBannerLifecycle::Show() {
  _visibleByAPI = true;
  Debug::Log(QELDebug::ADS, "Force show banner until end of scene");
}

void BaseBannerLifecycle::Hide() {
  _visibleByAPI = false;
  Debug::Log(QELDebug::ADS, "Force hide banner until end of scene");
}

void BaseBannerLifecycle::SetPositionInternal(AdPosition position) {
  _positionByAPI = position;
  Debug::Log(QELDebug::ADS, "Force change banner position to {} until end of scene", EnumName(position));
}

void BaseBannerLifecycle::OnScreenBeganToGetDark() {
  _visibleByAPI.reset();
  _positionByAPI = AdPosition::Undefined;
}

}  // namespace QEL::ADS
