#include "framework/store/const_settings.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace QEL::ConstSettings {

using namespace engine;

unsigned GetVersionNumber(std::string_view version) {
  std::string digits(version);
  std::erase_if(digits, [](char each) { return each < '0' || each > '9'; });
  unsigned number = 1;  // a failed reading leaves it alone
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

unsigned GetVersionNumber() { return GetVersionNumber(Device::AppVersion()); }

std::string GetApplicationMarketURL() {
  const std::string alias = Device::AppIdentifier();
  if (alias.size() < 2) {
    Log::Error("ConstSettings: GetMarketURL( app_alias ) is empty");
    return "";
  }
  if (Device::GetPlatform() != Platform::Android) return "";
  return "market://details?id=" + alias + "&referrer=utm_source%3DVodeVazo%26utm_medium%3Dqel_referral";
}

}  // namespace QEL::ConstSettings
