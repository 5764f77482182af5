#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/threads.h"
#include "engine/services/service.h"

namespace engine {

/// Values that the maker can change from afar. The null back end has none.
/// `done` is called on the main thread in a later frame, whether or not the step worked.
class RemoteValues {
 public:
  virtual ~RemoteValues() = default;

  /// Puts the values that an earlier run fetched into use.
  virtual void ActivateStored(Action done) { CallOnMainThread(std::move(done)); }
  /// Fetches fresh values and puts them into use.
  virtual void FetchAndActivate(Action done) { CallOnMainThread(std::move(done)); }
  /// The key's text, if it has one.
  virtual std::optional<std::string> Find(const std::string& /*key*/) const { return std::nullopt; }

  /// The key's value; the fallback when it has none of that type.
  int64_t GetInt(const std::string& key, int64_t fallback = 0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;

  /// Raised by the back end when other values have come into use.
  Event<> onUpdated;
};

}  // namespace engine
