/*
 * Asks a native plug-in for the store's review prompt and falls back to the app's store page.
 * Launch shares one Review between the two listener methods and its own failure paths, so
 * whichever answers first settles the launch. What follows an answer is queued through
 * NextFrameCall and not run inside the plug-in's call.
 */
#include "framework/store/in_app_review.h"

#include "engine/services/link_opener.h"
#include "engine/services/native_bridge.h"
#include "framework/core/debug.h"
#include "framework/core/next_frame_call.h"
#include "framework/store/const_settings.h"
#include "framework/ui/warning_panel.h"

namespace QEL::InAppReview {

using namespace engine;

namespace {

constexpr auto kChannel = QELDebug::SceneLoader;

/// One launch: the plug-in answers it exactly once.
struct Review {
  Action callback;
  bool answered = false;

  void Complete() {
    // The listener stays registered for good, so a second answer can arrive; the flag makes it do
    // nothing.
    if (std::exchange(answered, true)) return;
    NextFrameCall::Add([] { WarningPanel::Hide(); });
    NextFrameCall::Add(callback);
  }

  void Fail() {
    if (answered) return;
    // This is queued ahead of Complete, which sets the flag and adds the hiding of the panel and
    // the callback.
    NextFrameCall::Add(&OpenBrowser);
    Complete();
  }
};

}  // namespace

void Launch(Action callback) {
  const auto review = std::make_shared<Review>(Review{.callback = std::move(callback)});
  WarningPanel::ShowPleaseWait(true, true);
  NativeListener listener{.interface = kListener,
                          .methods = {{"onComplete", {kForever, [review] { review->Complete(); }}},
                                      {"onFailed", {kForever, [review] { review->Fail(); }}}}};
  if (!Service<NativeBridge>().HasClass(kBridgeClass)) {
    Debug::Log(kChannel, "There is no review plug-in: the store page opens instead");
    return review->Fail();
  }
  try {
    Service<NativeBridge>().CallStatic(kBridgeClass, "launch", {std::move(listener)});
  } catch (...) {
    Debug::Exception(kChannel, "Launch In-App review failed");
    // If the plug-in answered before the call threw, this does nothing.
    review->Fail();
  }
}

void OpenBrowser() {
  // A build that is not yet listed in its store, as an iPhone's may be, has no page to open.
  if (ConstSettings::GetApplicationAlias().size() < 2) {
    // Leaving here also keeps GetMarketURL from logging an error for a short alias.
    Debug::Log(kChannel, "The app has no store page yet");
    return;
  }
  const std::string link = ConstSettings::GetApplicationMarketURL();
  if (link.size() > 1) OpenLink(link);
}

}  // namespace QEL::InAppReview
