#include "engine/device/desktop_machine.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>
#include <memory>

#include "engine/device/device.h"

namespace engine {
namespace {

/// The game asks every frame while it waits for a network; the system is asked only this often.
constexpr float kNetworkLookSeconds = 1;

bool HasNetwork() {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return true;  // not knowing is no reason to keep a download from trying
  const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
  for (const ifaddrs* each = first; each; each = each->ifa_next) {
    const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
    const bool leadsOut = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    if (leadsOut && (family == AF_INET || family == AF_INET6)) return true;
  }
  return false;
}

int ProcessorMegahertz() {
  int kilohertz = 0;
  std::ifstream("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq") >> kilohertz;
  return kilohertz / 1000;
}

}  // namespace

std::string DesktopMachine::Language() const {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
  const std::string language = locales && locales->language ? locales->language : "";
  const bool named = language.size() == 2 || language.size() == 3;  // not "C" or "POSIX"
  return named ? language : Machine::Language();
}

Reachability DesktopMachine::GetReachability() {
  if (_nextLook.HasPassed()) {
    _nextLook = Deadline(kNetworkLookSeconds, Clock::Real);
    _reachability = HasNetwork() ? Reachability::LocalNetwork : Reachability::NotReachable;
  }
  return _reachability;
}

Hardware DesktopMachine::GetHardware() const {
  utsname system{};
  uname(&system);
  return {.operatingSystem = std::string(system.sysname) + " " + system.release,
          .processorCount = SDL_GetCPUCount(),
          .processorMegahertz = ProcessorMegahertz(),
          .memoryMegabytes = SDL_GetSystemRAM()};
}

void DesktopMachine::SetSleepTimeout(int seconds) {
  // A desktop keeps its own time; a program can only hold the screen saver off.
  if (seconds == Device::kNeverSleep) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace engine
