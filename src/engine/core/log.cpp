/*
 * Sends log lines to standard error and to every registered listener, all under one recursive
 * mutex. Each thread keeps its own chain of `Where` objects, linked through their `_outer`
 * pointers, and an error walks that chain to build its trace. Listeners are registered by the
 * address of their own function, so they leave the list under the same lock before that function
 * is destroyed.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace engine {
namespace {

spdlog::level::level_enum Converted(LogLevel level) {
  return level == LogLevel::Error     ? spdlog::level::err
         : level == LogLevel::Warning ? spdlog::level::warn
                                      : spdlog::level::info;
}

struct Output {
  // Recursive, because a listener that logs something enters `Write` again on the thread that
  // already holds the lock.
  std::recursive_mutex mutex;
  // This kind of sink does no locking of its own and relies on the mutex above.
  spdlog::logger logger{"nombo", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
  std::vector<const LogListener::TracedFunction*> listeners;

  Output() { logger.set_pattern("%^%l%$: %v"); }
};

Output& TheOutput() {
  static Output output;
  return output;
}

/// The innermost `Where` of this thread; each names the one around it. Hooks run inside one each, so beginning and
/// ending one must cost no more than a few stores.
constinit thread_local const Log::Where* tInnermost = nullptr;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  Output& output = TheOutput();
  const std::scoped_lock lock(output.mutex);
  output.logger.log(Converted(level), spdlog::string_view_t(text));
  if (output.listeners.empty()) return;
  const std::string trace = level == LogLevel::Error ? Trace() : std::string();
  // Walks a copy, since a listener that registers another during its call would otherwise
  // invalidate the loop.
  for (const auto* listener : std::vector(output.listeners)) (*listener)(level, text, trace);
}

Log::Where::Where(std::string_view what, const void* subject, Describe describe)
    : _what(what), _subject(subject), _describe(describe), _outer(tInnermost) {
  tInnermost = this;
}

Log::Where::~Where() {
  // They end in the reverse order of their beginning, but one that does not still leaves the others in place.
  if (tInnermost == this) {
    tInnermost = _outer;
    return;
  }
  // Unlinks from the middle: with A around B around C, ending B first makes C point to A.
  for (const Where* inner = tInnermost; inner; inner = inner->_outer) {
    if (inner->_outer == this) {
      inner->_outer = _outer;
      return;
    }
  }
}

std::string Log::Where::Line() const { return _describe ? _describe(_subject, _what) : std::string(_what); }

std::string Log::Trace() {
  std::string trace;
  for (const Where* where = tInnermost; where; where = where->_outer) trace += where->Line() + "\n";
  return trace;
}

void Log::Failure(std::string_view what) {
  // Rethrows the exception in flight to learn its type, so this must be called while one is being
  // handled; otherwise `throw` terminates the program.
  try {
    throw;
  } catch (const std::exception& error) {
    Error("{} failed: {}", what, error.what());
  } catch (...) {
    Error("{} failed", what);
  }
}

LogListener::LogListener(Function function)
    : LogListener(TracedFunction([function = std::move(function)](LogLevel level, std::string_view text,
                                                                  std::string_view) { function(level, text); })) {}

LogListener::LogListener(TracedFunction function) : _function(std::move(function)) {
  const std::scoped_lock lock(TheOutput().mutex);
  TheOutput().listeners.push_back(&_function);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(TheOutput().mutex);
  std::erase(TheOutput().listeners, &_function);
}

}  // namespace engine
