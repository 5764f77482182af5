#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/callback.h"
#include "engine/services/service.h"

namespace engine {

/// Stands in for one of the platform's listener interfaces. Back ends call it on the main thread.
struct NativeListener {
  /// The interface's qualified name.
  std::string interface;
  /// By method name. Each gets the method's number, or 0 when it has none.
  std::map<std::string, Callback<int64_t>> methods;
};

using NativeArgument = std::variant<int64_t, std::vector<int64_t>, NativeListener>;

/// Calls into the platform's plug-ins. The null back end has none.
class NativeBridge {
 public:
  virtual ~NativeBridge() = default;

  /// Whether there is a class of that qualified name.
  virtual bool HasClass(const std::string& /*className*/) const { return false; }

  /// Calls a static method. Throws when the class or the method is missing, or when the call fails.
  virtual void CallStatic(const std::string& className, const std::string& /*method*/,
                          const std::vector<NativeArgument>& /*arguments*/) {
    throw std::runtime_error("there is no native class " + className);
  }
};

}  // namespace engine
