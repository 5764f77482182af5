#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "engine/core/callback.h"
#include "framework/scenes/loadable.h"

/// Values that can be changed from afar, each with a local default. Off the mobile platforms there are only defaults.
namespace QEL::Services::RemoteConfig {

using Dictionary = std::map<std::string, std::variant<bool, int64_t, double, std::string>, std::less<>>;

/// The source of the values. It starts to fetch when it is made, and is done when they are in use.
class IService : public ILoadable {
 public:
  /// Called on the main thread while it is not done: the callback is owed one call, also on the main thread.
  /// A service that finishes on another thread must pay that call even if it finished a moment ago.
  virtual void OnUpdated(engine::Action callback) = 0;

  // Each throws when the key has no such value.
  virtual std::string GetString(const std::string& key) const = 0;
  virtual int GetInt(const std::string& key) const = 0;
  virtual bool GetBool(const std::string& key) const = 0;
  virtual Dictionary GetDictionary(const std::string& key) const = 0;
};

/// The registry entry by which a module offers the real service.
struct ServiceFactory {
  std::function<std::shared_ptr<IService>()> create;
};

// The service's value. When it has none: the default, or with `throwOnNotFound` its failure.
std::string GetString(const std::string& key, std::string defaultValue, bool throwOnNotFound = false);
int GetInt(const std::string& key, int defaultValue, bool throwOnNotFound = false);
bool GetBool(const std::string& key, bool defaultValue, bool throwOnNotFound = false);
Dictionary GetDictionary(const std::string& key, Dictionary defaultValue, bool throwOnNotFound = false);

/// Whether the fetched values are in use. Asking starts no fetch.
bool IsUpdated();
/// Calls back once they are; at once if they already are.
void Update(engine::Action callback);
/// Makes the next transition wait for them.
void UpdateWhileSceneLoading();

}  // namespace QEL::Services::RemoteConfig
