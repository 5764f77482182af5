#include "framework/analytics/remote_config.h"

#include "engine/app.h"
#include "engine/core/global.h"
#include "engine/device/device.h"
#include "framework/scenes/scene_loader_base.h"

namespace QEL::Services::RemoteConfig {

using namespace engine;

namespace {

/// Is always done, and has no values.
class InvalidService final : public IService {
 public:
  std::string Identifier() const override { return "RemoteConfig update"; }
  bool IsDone() const override { return true; }
  float Progress() const override { return 1; }
  Routine GetEnumerator() override { return {}; }
  // May drop the callback, because `IsDone` is always true here and `Update` then calls back
  // itself.
  void OnUpdated(Action) override {}

  std::string GetString(const std::string& key) const override { throw std::out_of_range(key); }
  int GetInt(const std::string& key) const override { throw std::out_of_range(key); }
  bool GetBool(const std::string& key) const override { throw std::out_of_range(key); }
  Dictionary GetDictionary(const std::string& key) const override { throw std::out_of_range(key); }
};

struct State {
  std::shared_ptr<IService> service;
};

std::shared_ptr<IService> CreateRealService() {
  const auto& factories = App::GetRegistry().All<ServiceFactory>();
  if (factories.empty()) throw std::runtime_error("no module offers the service");
  // When several modules offer a service, the last entry of the registry's list wins.
  return factories.back().create();
}

const std::shared_ptr<IService>& TheService() {
  auto& service = Global<State>().service;
  if (!service && Device::IsMobile()) {
    Guarded("Starting the remote configuration", [&] { service = CreateRealService(); });
  }
  if (!service) service = std::make_shared<InvalidService>();
  return service;
}

// The pointer to the virtual getter dispatches to whichever service is in place. The catch covers
// more than a missing key: if `ConfigService` holds "abc" for a key, `GetInt` with default 5 gives
// 5, unless `throwOnNotFound` passes the failure on.
template <class T>
T Get(T (IService::*getter)(const std::string&) const, const std::string& key, T defaultValue, bool throwOnNotFound) {
  try {
    return std::invoke(getter, TheService(), key);
  } catch (...) {
    if (throwOnNotFound) throw;
    return defaultValue;
  }
}

}  // namespace

std::string GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound) {
  return Get(&IService::GetString, key, std::move(defaultValue), throwOnNotFound);
}

int GetInt(const std::string& key, int defaultValue, bool throwOnNotFound) {
  return Get(&IService::GetInt, key, defaultValue, throwOnNotFound);
}

bool GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound) {
  return Get(&IService::GetBool, key, defaultValue, throwOnNotFound);
}

Dictionary GetDictionary(const std::string& key, Dictionary defaultValue, bool throwOnNotFound) {
  return Get(&IService::GetDictionary, key, std::move(defaultValue), throwOnNotFound);
}

bool IsUpdated() {
  // Reads the state directly, since `TheService` would make the service and start the fetch.
  // Before the first use the pointer is null and the answer is false.
  const auto& service = Global<State>().service;
  return service && service->IsDone();
}

// If the values are in use, the callback runs before this returns. Otherwise the service keeps it,
// and an empty one is not handed over, though asking has by then made the service.
void Update(Action callback) {
  if (TheService()->IsDone()) {
    callback();
  } else if (callback) {
    TheService()->OnUpdated(std::move(callback));
  }
}

void UpdateWhileSceneLoading() { SceneLoaderBase::AddLoadable(TheService()); }

}  // namespace QEL::Services::RemoteConfig
