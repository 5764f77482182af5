#include "engine/services/module.h"

#include "engine/device/desktop_machine.h"
#include "engine/registry.h"
#include "engine/services/desktop.h"

namespace engine {

void RegisterServices(Registry& registry) {
  registry.Add(WhenLive<Machine, DesktopMachine>());
  registry.Add(WhenLive<LinkOpener, DesktopLinkOpener>());
  registry.Add(WhenLive<Clipboard, DesktopClipboard>());
}

}  // namespace engine
