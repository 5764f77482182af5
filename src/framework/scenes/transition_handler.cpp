/*
 * Drives the steps shared by the transitions: admission, a start in the next frame, the offers
 * with a possible wait for an ad, loading, and clearing. IsValid queues NextFrameInit, which calls
 * the subclass's PrepareTransition. CheckAllOffers then leads to ContinueLoad, directly or once an
 * ad closes, and that runs the subclass's LoadAction. Flags guard against a second start, and the
 * owner's id tells later steps whether a callback has stopped the transition.
 */
#include "framework/scenes/transition_handler.h"

#include "framework/analytics/ads_interop.h"
#include "framework/core/debug.h"
#include "framework/core/next_frame_call.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"

namespace QEL::SceneManagement {

using namespace engine;

namespace {

constexpr QELDebug kChannel = QELDebug::SceneLoader;

// Zero is kept as a real duration, so it gives an instant fade; a value such as -1 picks the
// settings' duration.
float OrDefault(float duration) { return duration < 0 ? SceneLoaderBase::TransitionDuration() : duration; }

}  // namespace

// The fade-out copies the resolved fade-in, which works because _fadeInDuration is declared first
// in the class.
TransitionHandler::TransitionHandler(std::string targetScene, float duration)
    : _targetScene(std::move(targetScene)), _fadeInDuration(OrDefault(duration)), _fadeOutDuration(_fadeInDuration) {}

TransitionHandler& TransitionHandler::FadeInDuration(float seconds) {
  _fadeInDuration = OrDefault(seconds);
  return *this;
}

TransitionHandler& TransitionHandler::FadeOutDuration(float seconds) {
  _fadeOutDuration = OrDefault(seconds);
  return *this;
}

TransitionHandler& TransitionHandler::AnimationDuration(float seconds) {
  _animationDuration = seconds;
  return *this;
}

TransitionHandler& TransitionHandler::FadeColor(Color color) {
  _fadeColor = color;
  return *this;
}

TransitionHandler& TransitionHandler::VisibleLoading(bool visible) {
  _visibleLoadingUI = visible;
  return *this;
}

TransitionHandler& TransitionHandler::HandleILoadable(bool handle) {
  _handleLoadables = handle;
  return *this;
}

TransitionHandler& TransitionHandler::AllowScreenObscuredEvent(bool allow) {
  Debug::Log(kChannel, "Set Wait of allowance to complete transition");
  _allowScreenObscuredEvent = allow;
  return *this;
}

TransitionHandler& TransitionHandler::AllowSceneActivation(bool allow) {
  Debug::Log(kChannel, "Allow scene activation state changed to {}", allow ? "True" : "False");
  _allowDoneTransition = allow;
  // The operation takes the opposite sense: allowing activation releases the hold.
  _operation.HoldActivation(!allow);
  return *this;
}

// More than a test: on success it also arms the state and queues the start, so call it to launch
// the transition.
bool TransitionHandler::IsValid() {
  if (_targetScene.empty() || _targetScene == none_scene) {
    Debug::Error(kChannel, "Switch to Null scene is impossible!");
    return false;
  }
  if (_loadStarted || IsStopped()) {
    Debug::Error(kChannel, "The current transition is considered completed and cannot be reused.");
    return false;
  }
  _loadState = LoadState::WaitOfPrepare;
  NextFrameCall::Add({this, &TransitionHandler::NextFrameInit});
  return true;
}

void TransitionHandler::Stop() {
  TransitionHandler* running = SceneLoaderBase::GetTransitionHandler().Get();
  if (!running) return;
  Debug::Log(kChannel, "Stop transition action");
  running->_operation.Cancel();
  StopAllRoutines(running);
  // From here IsStopped() is true for the handler, so steps still on the call stack can see that
  // they must not go on.
  running->Expire();  // with it go its queued start, its fade's callback and its wait for an ad
  // Set before ClearScreen, which reads it, so the screen clears without a fade.
  running->_fadeOutDuration = 0;
  running->ClearScreen();
  SceneLoaderBase::CompleteTransition();
}

void TransitionHandler::NextFrameInit() {
  // If two starts were queued, the first moves the state to Prepare and the second ends here.
  if (_loadState != LoadState::WaitOfPrepare) {
    return Debug::Log(kChannel, "The call init the scene transition, was ignored since init already started.");
  }
  _loadState = LoadState::Prepare;
  PrepareTransition();
}

void TransitionHandler::Darken(Action whenDark) const {
  ServiceFade::FadeScreen(1, _fadeInDuration, std::move(whenDark), _fadeColor);
}

void TransitionHandler::ClearScreen() const {
  if (_visibleLoadingUI) ServiceFade::HideLoadingUI();
  ServiceFade::FadeScreen(0, _fadeOutDuration, nullptr, _fadeColor);
}

void TransitionHandler::ScreenObscured() const {
  if (_allowScreenObscuredEvent) SceneLoaderBase::ScreenObscured();
}

void TransitionHandler::ShowLoadingUI() const {
  if (_visibleLoadingUI && !IsStopped()) ServiceFade::ShowLoadingUI();
}

OfferReply TransitionHandler::CheckAllOffers(const std::string& currentScene) {
  if (IsStopped()) return OfferReply::Skipped;
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(currentScene, _targetScene);
  // Loading may already have begun by the time the reply is returned.
  if (reply == OfferReply::ShowWithAds) {
    WaitForOfferAd();
  } else {
    ContinueLoad();
  }
  return reply;
}

void TransitionHandler::ContinueAfterAd() {
  AdsInterop::OnFullscreenAdVisibilityChanged().Add({this, &TransitionHandler::OnAdVisibilityChanged});
}

void TransitionHandler::WaitForOfferAd() {
  // With no ad on screen there is no closing to wait for, so loading goes on now.
  if (!AdsInterop::IsFullscreenAdVisible()) return ContinueLoad();
  ContinueAfterAd();
}

void TransitionHandler::StopWaitingForAd() {
  AdsInterop::OnFullscreenAdVisibilityChanged().Remove({this, &TransitionHandler::OnAdVisibilityChanged});
}

void TransitionHandler::OnAdVisibilityChanged(bool visible) {
  if (visible) return;
  // Unsubscribes first, so that a later ad cannot resume this transition again.
  StopWaitingForAd();
  Debug::Log(kChannel, "Continue transition after all offers done");
  ContinueLoad();
}

void TransitionHandler::ContinueLoad() {
  // The flag is set before the routine runs, so a repeated call returns here; it also makes
  // IsValid refuse this handler from now on.
  if (std::exchange(_loadStarted, true)) {
    return Debug::Log(kChannel,
                      "The call to continue loading the scene, after processing the Scene Offers, was ignored since "
                      "the load already started.");
  }
  Debug::Log(kChannel, "Start coroutine of Load scene resources");
  Run(LoadAction());
}

void TransitionHandler::Complete() {
  if (IsStopped()) return;
  ClearScreen();
  // Asked again because clearing may have led to a stop, and Stop has then completed the
  // transition itself.
  if (!IsStopped()) SceneLoaderBase::CompleteTransition();
}

}  // namespace QEL::SceneManagement
