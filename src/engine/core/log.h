#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log goes to standard error. It may be written from any thread.
namespace Log {

void Write(LogLevel level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception that is being handled as the failure of `what`.
void Failure(std::string_view what);

/// Lines below this level are not printed. Listeners still hear them.
void SetPrintedLevel(LogLevel level);

}  // namespace Log

/// Hears every log line for as long as it exists, on the thread that wrote the line, one line at a time.
class LogListener {
 public:
  using Function = std::function<void(LogLevel, std::string_view)>;

  explicit LogListener(Function function);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  Function _function;
};

/// Runs `work`. If it throws, logs that `what` failed and answers false.
template <class Work>
bool Guarded(std::string_view what, Work&& work) {
  try {
    work();
    return true;
  } catch (...) {
    Log::Failure(what);
    return false;
  }
}

}  // namespace engine
