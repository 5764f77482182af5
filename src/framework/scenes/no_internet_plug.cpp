/*
 * Checks once a second whether the device is online and switches the plug object on or off to
 * match, from enabling until disabling.
 */
#include "framework/scenes/no_internet_plug.h"

#include "engine/device/device.h"
#include "framework/core/delayed_call_handler.h"
#include "framework/core/settings.h"

namespace QEL::Utility {

using namespace engine;

constexpr float kRefreshSeconds = 1;

void NoInternetPlug::Describe(Fields& fields) {
  fields.Optional("plug", _plug);
  fields.Optional("forAssetBundlesOnly", _forAssetBundlesOnly);
}

void NoInternetPlug::OnEnable() {
  // No timer starts in this case, so the plug keeps whatever state the scene gave it.
  if (_forAssetBundlesOnly && !QELSettings::AllowedAssetBundles()) return;
  _action = DelayedCallHandler::InvokeRepeating({this, &NoInternetPlug::Refresh}, kRefreshSeconds);
  Refresh();
}

void NoInternetPlug::Refresh() {
  if (_plug) _plug->SetActive(!Device::IsOnline());
}

}  // namespace QEL::Utility
