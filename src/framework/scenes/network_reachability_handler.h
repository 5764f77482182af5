#pragma once

#include <functional>
#include <string>

#include "engine/core/routine.h"

/// Holds downloads back until there is a network that they may use.
namespace QEL::NetworkReachabilityHandler {

/// The player's choice to download over Wi-Fi only.
bool IsUseWiFiOnly();
void SetUseWiFiOnly(bool only);

/// "Waiting for network connection" in the present language.
std::string LangTextWaitNetworcConnection();

/// Waits for a usable network, and meanwhile tells the player why. It also ends when `isStillWaitReachable` answers
/// false, and shows no dialogue while `isDisplayDialog` does.
engine::Routine WaitAllowLoading(std::function<bool()> isStillWaitReachable = {},
                                 std::function<bool()> isDisplayDialog = {});

}  // namespace QEL::NetworkReachabilityHandler
