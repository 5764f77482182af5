/*
 * Runs the store's update check as a loadable of the scene loader, which polls it for progress
 * while a native plug-in reports into it. The enumerator starts the check and then yields frame by
 * frame until the in-progress flag falls. That flag is atomic, while the byte counts and the
 * progress text share one mutex, because reports and reads may come from different threads.
 */
#include "framework/store/in_app_update.h"

#include "engine/services/native_bridge.h"
#include "framework/core/debug.h"
#include "framework/scenes/loadable_object.h"
#include "framework/scenes/loadable_queue.h"

namespace QEL::InAppUpdate {

using namespace engine;

namespace {

constexpr auto kChannel = QELDebug::SceneLoader;

}  // namespace

float InAppUpdateLoadable::Progress() const {
  const std::lock_guard lock(_mutex);
  // With 25 of 100 bytes loaded this is 0.25. The test also keeps a total of zero from being
  // divided by.
  return _totalBytes > 0 ? static_cast<float>(_loadedBytes) / static_cast<float>(_totalBytes) : 0.f;
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
  const std::lock_guard lock(_mutex);
  return _progressString;
}

void InAppUpdateLoadable::OnBeginLoadUpdate(int64_t totalBytes) {
  const std::lock_guard lock(_mutex);
  _totalBytes = totalBytes;
  _loadedBytes = 0;
}

void InAppUpdateLoadable::OnLoadProgressChanged(int64_t loadedBytes) {
  const std::lock_guard lock(_mutex);
  _loadedBytes = loadedBytes;
  // Until the total is known the text stays at its initial "...", though the loaded count is
  // stored all the same.
  if (_totalBytes > 0) _progressString = LoadableObject::BytesToString(loadedBytes, _totalBytes);
}

void InAppUpdateLoadable::Check() {
  NativeBridge& bridge = Service<NativeBridge>();
  if (!bridge.HasClass(kBridgeClass)) {
    Debug::Log(kChannel, "There is no update plug-in: the check ends");
    // The flag falls before GetEnumerator reaches its loop, so the check then costs no frame.
    return OnSkipped();
  }
  // The plug-in may keep the listener after the check has ended.
  const std::weak_ptr<InAppUpdateLoadable> self = weak_from_this();
  // Each report locks the weak pointer first: a late one finds nothing and is dropped, and an
  // early one keeps the object alive until its handler returns. This needs the object to be owned
  // by a shared_ptr, as Init makes it; otherwise weak_from_this is empty and no report would
  // arrive.
  NativeListener listener{.interface = kListener,
                          .methods = {
                              {"onSkippedAppUpdate",
                               {kForever,
                                [self] {
                                  if (auto check = self.lock()) check->OnSkipped();
                                }}},
                              {"onBeginLoadAppUpdate",
                               {kForever,
                                [self](int64_t total) {
                                  if (auto check = self.lock()) check->OnBeginLoadUpdate(total);
                                }}},
                              {"onLoadProgressAppUpdated",
                               {kForever,
                                [self](int64_t loaded) {
                                  if (auto check = self.lock()) check->OnLoadProgressChanged(loaded);
                                }}},
                          }};
  try {
    bridge.CallStatic(kBridgeClass, "check", {std::move(listener)});
  } catch (...) {
    Debug::Exception(kChannel, "Check app version");
    // Without this a call that threw would leave the loader waiting for a report.
    OnSkipped();
  }
}

Routine InAppUpdateLoadable::GetEnumerator() {
  Check();
  while (_isUpdateInProgress.load()) co_await NextFrame();
}

void Init() { SceneManagement::SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>()); }

}  // namespace QEL::InAppUpdate
