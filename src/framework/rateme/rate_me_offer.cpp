/*
 * Puts the rate-me dialogue into a scene transition and holds the transition until the dialogue
 * reports its end. CanBeShown checks the limits first, OnShow opens the showing and starts
 * listening, and OnCloseDialog stops listening and completes the offer. While the offer listens,
 * RateMeModule sees that someone is waiting and does not switch to the first scene itself.
 */
#include "framework/rateme/rate_me_offer.h"

#include <fmt/format.h>

#include "engine/app.h"
#include "engine/device/device.h"
#include "framework/core/debug.h"
#include "framework/rateme/rate_me_module.h"
#include "framework/scenes/scene_offer.h"

namespace QEL::RateMePlugin {

using namespace engine;

bool RataMeBaseOffer::IsEmpty() const { return !Device::IsMobile() || SceneOfferBase::IsEmpty(); }

bool RataMeBaseOffer::CanBeShown(const std::string& currentScene) {
  if (!RateMeModule::IsValidEvaluation()) {
    Debug::Warning(QELDebug::Game, "Rate me dialogue display limits exceeded. Clear Player prefs to reset limits.");
    return false;
  }
  // The checks run from left to right and stop at the first refusal, so the two hooks for derived
  // offers are asked only once the base offer agrees.
  return SceneOfferBase::CanBeShown(currentScene) && ExtraConditions(currentScene, TargetScene()) &&
         IsCanBeShown(currentScene);
}

OfferReply RataMeBaseOffer::OnShow(const std::string& currentScene) {
  // The state is set before listening, so a refused showing leaves no listener behind.
  if (!RateMeModule::SetDialogueState(RateMeModule::DialogState::ShowWithScene)) return OfferReply::Skipped;
  RateMeModule::OnCloseDialogue().Add({this, &RataMeBaseOffer::OnCloseDialog});
  OnShowDialog(currentScene, TargetScene());
  return OfferReply::ShownNoAds;
}

void RataMeBaseOffer::OnCloseDialog(bool /*positive*/) {
  // Removed before completing, so that each showing adds the listener afresh and one close
  // completes one offer.
  RateMeModule::OnCloseDialogue().Remove({this, &RataMeBaseOffer::OnCloseDialog});
  OnComplete();
}

void RataMeBaseOffer::AddRateMeInfoToHiddenMenu(std::string& infoBuilder) {
  infoBuilder += "Rate Me ";
  std::shared_ptr<RataMeBaseOffer> offer;
  for (const auto& entry : App::GetRegistry().All<SceneManagement::InitializeSceneOffer>()) {
    // Offers are registered as factories, so each is made here just to learn its type; if several
    // match, the last one is described.
    if (auto made = std::dynamic_pointer_cast<RataMeBaseOffer>(entry.create())) offer = std::move(made);
  }
  if (!offer) {
    infoBuilder += "is <b>not defined!</b>\n";
  } else if (offer->IsEmpty()) {
    infoBuilder += "is <b>disabled!</b>\n";
  } else {
    infoBuilder += "after: <b>";
    for (const std::string& scene : offer->ScenesList()) infoBuilder += scene + " ";
    const float interval = offer->Interval("");
    infoBuilder += "</b>scenes. ";
    // An interval of the largest float stands for once per session and is written in words instead
    // of as a number.
    infoBuilder += interval == std::numeric_limits<float>::max()
                       ? std::string("<b>Once per session</b>")
                       : fmt::format("With interval: <b>{}</b> sec", interval);
    infoBuilder += "\n";
  }
}

}  // namespace QEL::RateMePlugin
