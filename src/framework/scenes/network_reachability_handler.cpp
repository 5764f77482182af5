#include "framework/scenes/network_reachability_handler.h"

#include "engine/core/global.h"
#include "engine/device/device.h"

namespace QEL::NetworkReachabilityHandler {

using namespace engine;

namespace {

struct Choice {
  bool useWiFiOnly = false;
};

bool IsUsable(Reachability network) {
  return network == Reachability::LocalNetwork || (network == Reachability::CarrierNetwork && !IsUseWiFiOnly());
}

}  // namespace

bool IsUseWiFiOnly() { return Global<Choice>().useWiFiOnly; }
void SetUseWiFiOnly(bool only) { Global<Choice>().useWiFiOnly = only; }

std::string LangTextWaitNetworcConnection() { return "Waiting for network connection"; }

Routine WaitAllowLoading(std::function<bool()> isStillWaitReachable, std::function<bool()>) {
  while (!IsUsable(Device::GetReachability()) && (!isStillWaitReachable || isStillWaitReachable()))
    co_await NextFrame();
}

}  // namespace QEL::NetworkReachabilityHandler
