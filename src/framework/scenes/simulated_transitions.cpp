#include "framework/scenes/simulated_transitions.h"

#include "framework/analytics/ads_interop.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/debug.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL::SceneManagement {

using namespace engine;

constexpr QELDebug kChannel = QELDebug::SceneLoader;

SimulatedTransition::SimulatedTransition(std::string target, Action screenChanged, float duration)
    : TransitionHandler(std::move(target), duration), _screenChanged(std::move(screenChanged)) {
  VisibleLoading(false).FadeColor(kBlack);
}

void SimulatedTransition::PrepareTransition() {
  Debug::Log(kChannel, "Prepare simulation transition without change scene");
  Darken({this, &SimulatedTransition::OnDark});
}

Routine SimulatedTransition::WaitUntilReady(Deadline earliestEnd) {
  if (_handleLoadables && SceneLoaderBase::IsResourcesAreWaiting()) {
    ShowLoadingUI();
    co_await SceneLoaderBase::LoadResourcesAction();
  }
  co_await Until([this, earliestEnd] { return earliestEnd.HasPassed() && IsSceneActivationAllowed(); });
}

void SimulatedTransition::Finish() {
  Complete();
  if (IsStopped()) return;
  Debug::Log(kChannel, "Simulation call Screen Changed event");
  Debug::Guard(kChannel, "On Screen Changed", _screenChanged);
}

SimulationTransitionHandler::SimulationTransitionHandler(Action screenChanged, Action showAds, float overrideDuration)
    : SimulatedTransition(transition_simulation, std::move(screenChanged), overrideDuration),
      _showAds(std::move(showAds)) {}

void SimulationTransitionHandler::OnDark() {
  ScreenObscured();
  if (_showAds && !AdsInterop::IsFullscreenAdVisible() && !IsStopped()) {
    ContinueAfterAd();
    if (Debug::Guard(kChannel, "Show Ads", _showAds)) return;
    StopWaitingForAd();
  }
  ContinueLoad();
}

Routine SimulationTransitionHandler::LoadAction() {
  co_await WaitUntilReady(Deadline(_animationDuration, Clock::Real));
  Finish();
}

SimulationTransitionOffersHandler::SimulationTransitionOffersHandler(std::string transitionName, Action screenChanged,
                                                                     float overrideDuration)
    : SimulatedTransition(transitionName, std::move(screenChanged), overrideDuration),
      _transitionName(std::move(transitionName)) {}

void SimulationTransitionOffersHandler::OnDark() {
  ScreenObscured();
  if (IsStopped()) return;
  const OfferReply reply = SceneLoaderBase::CheckAllOffers(_transitionName, transition_simulation);
  if (reply == OfferReply::ShownNoAds) {
    _showingOffer = StartRoutine(this, ShowOfferScene());
    return;
  }
  _targetScene = _transitionName;  // an offer with an ad names its scene too, but none is opened
  if (reply == OfferReply::ShowWithAds) return WaitForOfferAd();
  ContinueLoad();
}

Routine SimulationTransitionOffersHandler::ShowOfferScene() {
  ShowLoadingUI();
  Debug::Log(kChannel, "Load Offer scene: {}", _targetScene);
  const Deadline earliestEnd(_animationDuration, Clock::Real);
  _operation = Stage::Load(_targetScene, LoadMode::Additive);
  while (!_operation.IsDone()) {
    _operation.HoldActivation(false);  // only the end of the transition can be held back
    co_await NextFrame();
  }
  if (_operation.HasFailed()) {
    _targetScene = _transitionName;
    co_return ContinueLoad();
  }
  co_await Until([earliestEnd] { return earliestEnd.HasPassed(); });
  Stage::SetActiveScene(_targetScene);
  ClearScreen();
}

void SimulationTransitionOffersHandler::CompleteOffer(ISceneOffer&) {
  Debug::Log(kChannel, "Complete offer");
  _showingOffer.Stop();  // an offer that ends as it wakes must not have the screen cleared for it
  Darken({this, &SimulationTransitionOffersHandler::ContinueLoad});
}

Routine SimulationTransitionOffersHandler::LoadAction() {
  const Deadline earliestEnd(_animationDuration, Clock::Real);
  if (_targetScene != _transitionName) {
    _operation.Cancel();
    co_await Stage::Unload(_targetScene);
    _targetScene = _transitionName;
  }
  co_await WaitUntilReady(earliestEnd);
  AnalyticsManager::Log(AnalyticsEvents::LogScreen, _transitionName);
  Finish();
}

}  // namespace QEL::SceneManagement
