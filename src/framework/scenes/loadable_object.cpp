/*
 * Carries a piece of loading work from request to completion, either at once through LoadAsync or
 * behind a transition's fade. DefaultLoader does the work in both cases; _loadPrepared marks it as
 * started and _isDone as finished, and these two flags keep it from running twice. With
 * SetNecessaryFor it stands among the scene offers and joins a transition whose target needs it.
 */
#include "framework/scenes/loadable_object.h"

#include <re2/re2.h>

#include "framework/core/coroutine_handler.h"
#include "framework/core/debug.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL {

using namespace engine;

namespace {

constexpr float kSawtoothRate = 0.3f;

// An empty set means every scene, not none.
bool Concerns(const SceneNames& scenes, const std::string& scene) { return scenes.empty() || scenes.contains(scene); }

void ReportAlreadyLoaded(std::string_view call) {
  Debug::Error(QELDebug::SceneLoader, "LoadableObject already loaded, but you try call {}().", call);
}

/// Clears the flag unless it is dismissed first.
class ClearOnAbandon {
 public:
  explicit ClearOnAbandon(bool& flag) : _flag(&flag) {}
  ClearOnAbandon(const ClearOnAbandon&) = delete;
  ClearOnAbandon& operator=(const ClearOnAbandon&) = delete;
  ~ClearOnAbandon() {
    if (_flag) *_flag = false;
  }
  void Dismiss() { _flag = nullptr; }

 private:
  bool* _flag;
};

}  // namespace

LoadableObject& LoadableObject::LoadAsync() {
  if (_isDone || _loadPrepared) return *this;
  _loadMode = Mode::LoadAsync;
  CoroutineHandler::Start(DefaultLoader(shared_from_this()));
  return *this;
}

LoadableObject& LoadableObject::LoadForNextScene() {
  if (_isDone) {
    ReportAlreadyLoaded("LoadForNextScene");
  } else {
    SceneLoaderBase::AddLoadable(shared_from_this());
  }
  return *this;
}

LoadableObject& LoadableObject::LoadOnZeroScene() {
  if (_isDone) {
    ReportAlreadyLoaded("LoadOnZeroScene");
    return *this;
  }
  // Outside the zero scene the work starts right away, and the next transition waits for what is
  // left of it. On the zero scene that transition starts it.
  if (SceneLoaderBase::GetCurrentSceneName() != SceneManagement::zero_scene) LoadAsync();
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

LoadableObject& LoadableObject::SetNecessaryFor(SceneNames scenes) {
  if (_isDone) return *this;
  // A transition already under way to one of these scenes takes it directly. Otherwise it becomes
  // an offer, added only while no list is set, so that changing the list does not register it
  // twice.
  if (SceneLoaderBase::IsLoadingLevel() && Concerns(scenes, SceneLoaderBase::GetTargetSceneName())) {
    SceneLoaderBase::AddLoadable(shared_from_this());
    if (_dependentScenes) SceneLoaderBase::RemoveOffer(this);
  } else if (!_dependentScenes) {
    SceneLoaderBase::AddOffer(shared_from_this());
  }
  _dependentScenes = std::move(scenes);
  return *this;
}

LoadableObject& LoadableObject::ClearNecessaryAll() {
  if (_isDone) return *this;
  const auto self = shared_from_this();  // the lists may be its only holders
  SceneLoaderBase::RemoveOffer(this);
  SceneLoaderBase::RemoveLoadable(this);
  _dependentScenes.reset();
  return *this;
}

bool LoadableObject::IsValidURL() const {
  // Most identifiers are plain names, for which start-up should not wait on compiling the pattern.
  if (_identifier.find("://") == std::string::npos) return false;
  // Only a full match counts: https in any case, a host name or a bracketed address, then
  // optionally a port of up to five digits and a tail without spaces. Being static, the pattern is
  // compiled once.
  static const RE2 address(R"((?i)https://([\pL\pN_][\pL\pN_.-]*|\[[0-9a-f:.]+\])(:\d{1,5})?([/?#][^\s<>"\\]*)?)");
  return RE2::FullMatch(_identifier, address);
}

std::string LoadableObject::BytesToString(int64_t current, int64_t total) {
  constexpr std::array kUnits = {"b", "Kb", "Mb", "Gb"};
  constexpr int kStep = 1024;
  size_t power = 0;
  // The total picks the unit for both numbers: 10485760 is divided twice, down to 10, so the unit
  // is Mb, and 1572864 bytes of it read as 1.5 of 10.
  for (int64_t left = total; left >= kStep; left /= kStep) ++power;
  const auto inUnits = [unit = std::pow(kStep, power)](int64_t bytes) {
    return std::nearbyint(static_cast<double>(bytes) / unit * 100) / 100;
  };
  return fmt::format("{}/{} {}", inUnits(current), inUnits(total), kUnits[power < kUnits.size() ? power : 0]);
}

std::string LoadableObject::GetProgressBytesString() const {
  // An unknown length gives no text, as there is no total to measure against.
  if (_contentLength <= 0) return "";
  return BytesToString(static_cast<int64_t>(Progress() * static_cast<double>(_contentLength)), _contentLength);
}

Routine LoadableObject::GetEnumerator() {
  _loadMode = Mode::LoadForNextScene;
  // Work that has already started is only waited for; a second DefaultLoader would do it again.
  return _loadPrepared ? WaitUntilDone(shared_from_this()) : DefaultLoader(shared_from_this());
}

OfferReply LoadableObject::TryShow(const std::string& currentScene, const std::string& targetScene) {
  if (currentScene != targetScene && Concerns(ScenesList(), targetScene)) {
    SceneLoaderBase::AddLoadable(shared_from_this());
  }
  // It never takes the transition over: being asked as an offer is just its chance to join the
  // loadables.
  return OfferReply::Skipped;
}

const SceneNames& LoadableObject::ScenesList() const {
  static const SceneNames none;
  return _dependentScenes ? *_dependentScenes : none;
}

// The routine owns a reference to the object, so the flag that the guard clears still exists when
// an abandoned routine is destroyed.
Routine LoadableObject::DefaultLoader(std::shared_ptr<LoadableObject> self) {
  self->_isDone = false;
  self->_loadPrepared = true;
  // When the transition that drives this is stopped, the next must start the work again rather than wait for it.
  ClearOnAbandon started(self->_loadPrepared);
  try {
    co_await self->GetInstruction();
  } catch (...) {
    // A failure is logged and the object still counts as done, so a transition does not wait for
    // it forever.
    Debug::Exception(QELDebug::SceneLoader, "Loadable");
  }
  started.Dismiss();
  // If the flag was cleared while the work ran, the result is not marked as done.
  if (self->_loadPrepared) self->_isDone = true;
}

// The real progress is unknown, so the value climbs from 0 to 1 about every 3.3 seconds and starts
// over: at 5 seconds it is 0.5.
float LoadableEnumerator::Progress() const { return Repeat(Time::Now() * kSawtoothRate, 1); }

Routine LoadableEnumerator::GetInstruction() {
  // Awaited in place, so that it goes on from where a stopped transition left it.
  co_await _routine;
}

Routine WaitUntilDone(std::shared_ptr<const ILoadable> loadable) {
  // The lambda refers to the routine's own parameter, which lives as long as the wait and keeps
  // the loadable alive.
  co_await Until([&loadable] { return loadable->IsDone(); });
}

}  // namespace QEL
