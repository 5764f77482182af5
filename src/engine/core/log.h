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

/// While it exists, an error logged on this thread names it in its trace: what was being done, and to what.
/// It costs nothing until an error is logged, when `describe` makes its line of the trace.
class Where {
 public:
  using Describe = std::string (*)(const void* subject, std::string_view what);

  explicit Where(std::string_view what, const void* subject = nullptr, Describe describe = nullptr);
  ~Where();
  Where(const Where&) = delete;
  Where& operator=(const Where&) = delete;

  std::string Line() const;

 private:
  friend std::string Trace();

  std::string_view _what;
  const void* _subject;
  Describe _describe;
  mutable const Where* _outer;  ///< the one that was innermost when this one began
};

/// The lines of the `Where`s of this thread, the innermost first, one a line.
std::string Trace();

}  // namespace Log

/// Hears every log line for as long as it exists, on the thread that wrote the line, one line at a time.
/// An error comes with its trace (see `Log::Where`); other lines with none.
class LogListener {
 public:
  using Function = std::function<void(LogLevel, std::string_view)>;
  using TracedFunction = std::function<void(LogLevel, std::string_view text, std::string_view trace)>;

  explicit LogListener(Function function);
  explicit LogListener(TracedFunction function);
  ~LogListener();
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;

 private:
  TracedFunction _function;
};

/// Runs `work`. If it throws, logs that `what` failed and answers false.
template <class Work>
bool Guarded(std::string_view what, Work&& work) {
  const Log::Where where(what);
  try {
    work();
    return true;
  } catch (...) {
    Log::Failure(what);
    return false;
  }
}

}  // namespace engine
