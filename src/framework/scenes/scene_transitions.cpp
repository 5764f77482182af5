#include "framework/scenes/scene_transitions.h"

#include "framework/core/debug.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "framework/ui/warning_panel.h"

namespace QEL::SceneManagement {

using namespace engine;

namespace {

constexpr QELDebug kChannel = QELDebug::SceneLoader;

// How the steps are laid out on the progress bar.
constexpr float kFirstProgress = 0.01f;
constexpr float kMainOffset = 0.05f;
constexpr float kViaEmptyOffset = 0.6f;
constexpr float kViaEmptyShare = 0.5f;

}  // namespace

Routine SceneTransition::LoadTargetScene(float offset, float share) {
  const Deadline earliestEnd(_animationDuration, Clock::Real);
  if (_handleLoadables) {
    if (Routine wait = SceneLoaderBase::LoadResourcesAction()) {
      co_await wait;
    } else {
      co_await NextFrame();
    }
  }
  if (IsStopped()) co_return;

  Debug::Log(kChannel, "Load target scene: {}", _targetScene);
  co_await TryLoad(earliestEnd, offset, share);
  if (_operation.HasFailed() && _targetScene != SceneLoaderBase::FirstScene()) {
    _targetScene = SceneLoaderBase::FirstScene();
    co_await TryLoad(earliestEnd, offset, share);
  }
  if (_operation.HasFailed()) {
    Debug::Error(kChannel, "First scene {} are not found.", _targetScene);
    WarningPanel::ShowNoConnection(true, true);
    co_return;
  }

  SceneLoaderBase::ChangeLoadProgress(1);
  co_await Until([this] { return IsSceneActivationAllowed() && SceneLoaderBase::IsSceneActive(_targetScene); });
  Complete();
}

Routine SceneTransition::TryLoad(Deadline earliestEnd, float offset, float share) {
  const auto report = [&] {
    SceneLoaderBase::ChangeLoadProgress(std::min(offset + share * _operation.Progress(), 1.f));
  };

  // The scene wakes only after its progress has been told. Until then sounds are refused, and it would start mute.
  _operation = Stage::Load(_targetScene);
  _operation.HoldActivation(true);
  if (ServiceFade::Alpha() >= 1) _operation.CloseOthersOnceBuilt();
  while (_operation.Progress() < SceneOperation::kReady) {
    report();
    co_await NextFrame();
  }
  if (_operation.HasFailed()) co_return;
  report();

  _operation.HoldActivation(!IsSceneActivationAllowed());
  co_await Until([this, earliestEnd] { return earliestEnd.HasPassed() && _operation.IsDone(); });
}

void TransitionHandlerMain::PrepareTransition() {
  Debug::Log(kChannel, "Prepare default transition");
  Darken({this, &TransitionHandlerMain::OnDark});
}

void TransitionHandlerMain::OnDark() {
  ScreenObscured();
  CheckAllOffers(SceneLoaderBase::GetCurrentSceneName());
}

Routine TransitionHandlerMain::LoadAction() {
  ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
  co_await LoadTargetScene(kMainOffset, 1);
}

void TransitionViaEmpty::PrepareTransition() {
  Debug::Log(kChannel, "Prepare transition via empty");
  Darken({this, &TransitionViaEmpty::OnDark});
}

void TransitionViaEmpty::OnDark() {
  ScreenObscured();
  ShowLoadingUI();
  SceneLoaderBase::ChangeLoadProgress(kFirstProgress);
  Run(LoadEmptyScene());
}

Routine TransitionViaEmpty::LoadEmptyScene() {
  Debug::Log(kChannel, "Load empty scene");
  const std::string leftScene = SceneLoaderBase::GetCurrentSceneName();
  _operation = Stage::LoadEmpty(none_scene);
  while (!_operation.IsDone()) {
    _operation.HoldActivation(false);  // only the target can be held back
    SceneLoaderBase::ChangeLoadProgress(_operation.Progress() * kViaEmptyShare);
    co_await NextFrame();
  }
  if (CheckAllOffers(leftScene) == OfferReply::ShowWithAds) ServiceFade::SetAlpha(0);
}

Routine TransitionViaEmpty::LoadAction() {
  ServiceFade::SetAlpha(1);
  co_await LoadTargetScene(kViaEmptyOffset, kViaEmptyShare);
}

}  // namespace QEL::SceneManagement
