/*
 * Polls the device's network once a frame until it may be used for downloading, and explains the
 * delay in a panel. The wait and the panel's buttons work together through one shared choice: a
 * button changes it, and the next pass of the loop reads it. The panel belongs to the waiting
 * routine, so it closes together with it.
 */
#include "framework/scenes/network_reachability_handler.h"

#include "engine/core/global.h"
#include "engine/device/device.h"
#include "framework/localization/service_texts.h"
#include "framework/ui/warning_panel.h"

namespace QEL::NetworkReachabilityHandler {

using namespace engine;
using ServiceTexts::EnglishOrRussian;

namespace {

struct Choice {
  bool useWiFiOnly = false;
};

bool IsUsable(Reachability network) {
  return network == Reachability::LocalNetwork || (network == Reachability::CarrierNetwork && !IsUseWiFiOnly());
}

// Either button ends in SetUseWiFiOnly. Refusing, or accepting with the toggle off, makes the
// carrier network usable, so the next pass ends the wait; accepting with it on keeps waiting for a
// local network.
Ref<WarningPanel> AskAboutWiFi() {
  const Ref<WarningPanel> panel = WarningPanel::Show(
      EnglishOrRussian("Recommended to use WiFi only", "Рекомендуется использовать только сеть WiFi"), true, true);
  return panel->SetToggle(EnglishOrRussian("Using WiFi only", "Использовать WiFi сеть"), nullptr, true)
      .OnAccept({panel, [panel] { SetUseWiFiOnly(panel->TryGetToggleValue().value_or(false)); }}, true)
      .OnCancel([] { SetUseWiFiOnly(false); }, true);
}

/// Tells the player why nothing is being downloaded. Once the player has closed it, it does not come back unasked.
class Dialogue {
 public:
  Dialogue() = default;
  Dialogue(const Dialogue&) = delete;
  Dialogue& operator=(const Dialogue&) = delete;
  /// It goes with the wait, whether that ends or is stopped.
  ~Dialogue() {
    Guarded("Closing the network dialogue", [this] { Hide(); });
  }

  void Show(Reachability network) {
    // The flag stays set when the player closes the panel, which is why calling this every frame
    // does not reopen it. Only Hide clears it.
    if (std::exchange(_visible, true)) return;
    if (network == Reachability::CarrierNetwork) {
      _panel = AskAboutWiFi();
    } else {
      _panel = WarningPanel::Show(LangTextWaitNetworcConnection(), true, true)->SetEndlessProgress(true);
    }
  }

  void Hide() {
    if (const Ref<WarningPanel> panel = std::exchange(_panel, nullptr)) panel->HideMessage();
    _visible = false;
  }

 private:
  Ref<WarningPanel> _panel;
  bool _visible = false;
};

}  // namespace

bool IsUseWiFiOnly() { return Global<Choice>().useWiFiOnly; }

void SetUseWiFiOnly(bool only) { Global<Choice>().useWiFiOnly = only; }

std::string LangTextWaitNetworcConnection() {
  return EnglishOrRussian("Waiting for network connection", "Ожидание сетевого подключения");
}

Routine WaitAllowLoading(std::function<bool()> isStillWaitReachable, std::function<bool()> isDisplayDialog) {
  Dialogue dialogue;
  std::optional<Reachability> lastSeen;
  while (true) {
    const Reachability network = Device::GetReachability();
    if (IsUsable(network) || (isStillWaitReachable && !isStillWaitReachable())) co_return;
    // The first pass always lands here, since nothing has been seen yet, so a panel appears in the
    // second frame at the earliest. A change of network also hides the panel, and the next
    // unchanged frame opens the one that suits the new network.
    if (std::exchange(lastSeen, network) != network || (isDisplayDialog && !isDisplayDialog())) {
      dialogue.Hide();
    } else {
      dialogue.Show(network);
    }
    co_await NextFrame();
  }
}

}  // namespace QEL::NetworkReachabilityHandler
