#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace QEL {

/// A caught exception under the name of what caught it: "SafeEvent out_of_range - there is no such child".
class CatchedException : public std::runtime_error {
 public:
  CatchedException(std::string_view prefix, std::exception_ptr caught);

  const std::exception_ptr& Caught() const { return _caught; }

  /// Writes one to the log as an error. Any thread may call it.
  static void Log(std::string_view prefix, std::exception_ptr caught);

  /// Runs `work`. If it throws, logs that under the prefix and answers false.
  template <class Work>
  static bool Guard(std::string_view prefix, Work&& work) {
    try {
      work();
      return true;
    } catch (...) {
      Log(prefix, std::current_exception());
      return false;
    }
  }

 private:
  std::exception_ptr _caught;
};

/// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

}  // namespace QEL
