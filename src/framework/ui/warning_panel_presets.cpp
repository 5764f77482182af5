// The ready-made warning panels, with their words.

#include "engine/device/device.h"
#include "engine/services/link_opener.h"
#include "framework/localization/service_texts.h"
#include "framework/store/const_settings.h"
#include "framework/ui/warning_panel.h"

namespace QEL {

using namespace engine;
using ServiceTexts::EnglishOrRussian;

namespace {

/// A record that gives a picture of some atlas a fixed name.
struct NamedPicture {
  Asset<Picture> picture;

  void Describe(Fields& fields) { fields.Required("picture", picture); }
};

}  // namespace

Ref<WarningPanel> WarningPanel::ShowUpdateApplication() {
  const Ref<WarningPanel> panel = Show(EnglishOrRussian("Please update!", "Пожалуйста, обновите игру!"), true, false);
  panel->SetTitle(EnglishOrRussian("Update is available!", "Вышло важное обновление!"));
  // Elsewhere the button has no action of its own and just closes the panel. On Android close is
  // false, so the panel is still there when the player returns from the store.
  if (Device::GetPlatform() != Platform::Android) return panel->OnAccept(nullptr, true);
  return panel->OnAccept([] { OpenLink(ConstSettings::GetApplicationMarketURL()); }, false);
}

Ref<WarningPanel> WarningPanel::ShowWarningTryLater(bool layerAboveFade, bool isOrderedView) {
  // Any current panel counts, whatever it says, and both arguments are then ignored. One that is
  // already closing is no longer the instance, so a new panel opens.
  if (IsShown()) return Instance();
  return Show(EnglishOrRussian("Oh, something broken. Please try again later.",
                               "Ой, что-то сломалось. Пожалуйста, повторите попытку позже."),
              layerAboveFade, isOrderedView);
}

Ref<WarningPanel> WarningPanel::ShowPleaseWait(bool layerAboveFade, bool externalLink) {
  // externalLink is handed on as isOrderedView, so it has no effect when layerAboveFade is true.
  const Ref<WarningPanel> panel =
      Show(ServiceTexts::PleaseWait(Languages::GetLanguage()), layerAboveFade, externalLink);
  return panel->SetEndlessProgress(true).OnFadeClick(nullptr, true);
}

Ref<WarningPanel> WarningPanel::ShowNoConnection(bool layerAboveFade, bool isOrderedView) {
  const Ref<WarningPanel> panel = Show(layerAboveFade, isOrderedView);
  // No text is set here, and without the record the panel is returned bare. A tap on the picture
  // runs whatever the caller adds with OnAccept.
  if (const auto named = Resources::Find<NamedPicture>("Nointernet")) panel->SetImage(named->picture, true);
  return panel;
}

}  // namespace QEL
