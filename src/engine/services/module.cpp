/*
 * Offers desktop back ends that make something only in live mode, so other modes fall through to
 * an earlier offer or the null back end, and polls downloads in the input phase.
 */
#include "engine/services/module.h"

#include "engine/device/desktop_machine.h"
#include "engine/net/curl_client.h"
#include "engine/net/download.h"
#include "engine/registry.h"
#include "engine/services/desktop.h"

namespace engine {

void RegisterServices(Registry& registry) {
  registry.Add(WhenLive<Machine, DesktopMachine>());
  registry.Add(WhenLive<LinkOpener, DesktopLinkOpener>());
  registry.Add(WhenLive<Clipboard, DesktopClipboard>());
  registry.Add(WhenLive<HttpClient, CurlClient>());
  registry.OnPhase(Phase::Input, &detail::PollDownloads);
}

}  // namespace engine
