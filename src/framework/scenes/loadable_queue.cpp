#include "framework/scenes/loadable_queue.h"

#include "engine/core/global.h"
#include "framework/core/debug.h"
#include "framework/localization/service_texts.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/service_message.h"

namespace QEL::SceneManagement::SceneLoaderBase {

using namespace engine;

namespace {

struct Queue : std::vector<std::shared_ptr<ILoadable>> {};

auto FirstUnfinished() { return std::ranges::find_if_not(Loadables(), &ILoadable::IsDone); }

/// The part of the whole wait that one loadable makes up.
float ShareOfOne() { return 1.f / static_cast<float>(std::max<size_t>(Loadables().size(), 1)); }

/// One wait for the queue.
class LoadResources {
 public:
  LoadResources() = default;
  LoadResources(const LoadResources&) = delete;
  LoadResources& operator=(const LoadResources&) = delete;
  /// The message goes with the wait, also when its transition is stopped.
  ~LoadResources() { HideMessage(); }

  Routine Run() {
    for (auto next = FirstUnfinished(); next != Loadables().end(); next = FirstUnfinished()) {
      _donePercent = ShareOfOne() * static_cast<float>(next - Loadables().begin());
      co_await Load(*next);
      co_await EndOfFrame();
    }
    Global<Queue>().clear();
    Debug::Log(QELDebug::SceneLoader, "Load resources for scene done!");
  }

 private:
  Routine Load(std::shared_ptr<ILoadable> loadable) {
    Debug::Log(QELDebug::SceneLoader, "Load resources for scene: {}", loadable->Identifier());
    bool failed = false;
    const Routine::FailureHandler onFailure = [&failed](std::exception_ptr failure) {
      failed = true;
      Debug::Exception(QELDebug::SceneLoader, "Loadable", std::move(failure));
    };

    try {
      // Stepped by hand, so that a failure ends only the nested routine in which it arose.
      for (Routine work = loadable->GetEnumerator(); work.Step(onFailure);) {
        ReportProgress(*loadable);
        co_await NextFrame();
        if (std::ranges::count(Loadables(), loadable) == 0) break;  // it was removed
        ReportBytes(loadable->GetProgressBytesString());
      }
    } catch (...) {
      onFailure(std::current_exception());
    }
    // Trying it again would keep the screen dark for ever.
    if (failed && !loadable->IsDone()) std::erase(Global<Queue>(), loadable);
  }

  void ReportProgress(const ILoadable& loadable) {
    _loadPercent = MoveTowards(_loadPercent, Clamp01(_donePercent + loadable.Progress() * ShareOfOne()), Time::Delta());
    ChangeLoadProgress(_loadPercent);
  }

  /// Tells the player how much has been downloaded; with nothing to tell, takes the message away.
  void ReportBytes(const std::string& bytes) {
    if (bytes.empty()) return HideMessage();
    if (!_serviceMessage) {
      _serviceMessage =
          ServiceMessage::Show(_loadingMessage, 0)->SetPosition(Anchor::Bottom).SetAlligment(Anchor::TopRight);
    }
    _serviceMessage->SetMessage(bytes + _loadingMessage);
  }

  void HideMessage() {
    if (const Ref<ServiceMessage> shown = std::exchange(_serviceMessage, nullptr)) shown->HideMessage();
  }

  std::string _loadingMessage = ServiceTexts::EnglishOrRussian(" Please wait, the update is downloading.",
                                                               " Пожалуйста, подождите, скачивается обновление.");
  Ref<ServiceMessage> _serviceMessage;
  float _loadPercent = 0;
  float _donePercent = 0;
};

Routine WaitForQueue() {
  LoadResources wait;
  co_await wait.Run();
}

}  // namespace

void AddLoadable(std::shared_ptr<ILoadable> loadable) {
  if (loadable && !loadable->IsDone()) Global<Queue>().push_back(std::move(loadable));
}

void RemoveLoadable(const std::string& identifier) {
  if (identifier.empty()) return;
  // Over a copy, since disposing may change the queue.
  for (const auto& loadable : std::vector(Loadables())) {
    if (loadable->Identifier() != identifier || std::erase(Global<Queue>(), loadable) == 0) continue;
    Debug::Guard(QELDebug::SceneLoader, "Loadable", [&] { loadable->Dispose(); });
  }
}

void RemoveLoadable(const ILoadable* loadable) {
  if (loadable && !loadable->IsDone()) RemoveLoadable(loadable->Identifier());
}

const std::vector<std::shared_ptr<ILoadable>>& Loadables() { return Global<Queue>(); }

bool IsResourcesAreWaiting() {
  if (FirstUnfinished() == Loadables().end()) Global<Queue>().clear();
  return !Loadables().empty();
}

Routine LoadResourcesAction() {
  if (!IsResourcesAreWaiting()) {
    Debug::Log(QELDebug::SceneLoader, "Not found waiting respurces for target scene");
    return {};
  }
  Debug::Log(QELDebug::SceneLoader, "Load resources for scene count: {}", Loadables().size());
  return WaitForQueue();
}

}  // namespace QEL::SceneManagement::SceneLoaderBase
