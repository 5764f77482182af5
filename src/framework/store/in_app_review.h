#pragma once

#include "engine/core/callback.h"

/// The store's own review prompt, through the maker's platform plug-in. Where there is none, or it cannot review,
/// the app's store page opens instead. The caller's callback always follows, on the main thread.
namespace QEL::InAppReview {

/// The plug-in's class and its listener.
inline constexpr char kBridgeClass[] = "com.rerozavuzo.review.AppReviewBridge";
inline constexpr char kListener[] = "com.rerozavuzo.review.AppReviewListener";

/// Shows a wait while the plug-in works; `callback` may be empty.
void Launch(engine::Action callback);
/// Opens the app's store page, where it has one.
void OpenBrowser();

}  // namespace QEL::InAppReview
