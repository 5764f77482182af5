/*
 * Turns a caught exception of any type into one line of text, for rethrowing or for the log.
 */
#include "framework/core/catched_exception.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace QEL {
namespace {

std::string Described(const std::exception_ptr& caught) {
  try {
    // Rethrowing is the way to get at the type and message behind an exception_ptr; a null one
    // falls through to the last return.
    if (caught) std::rethrow_exception(caught);
  } catch (const std::exception& error) {
    return ShortTypeName(typeid(error)) + " - " + error.what();
  } catch (...) {  // NOLINT(bugprone-empty-catch)
    // Something that is no exception has no message to give.
  }
  return "unknown failure";
}

}  // namespace

CatchedException::CatchedException(std::string_view prefix, std::exception_ptr caught)
    : std::runtime_error(fmt::format("{} {}", prefix, Described(caught))), _caught(std::move(caught)) {}

void CatchedException::Log(std::string_view prefix, std::exception_ptr caught) {
  engine::Log::Write(engine::LogLevel::Error, CatchedException(prefix, std::move(caught)).what());
}

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = engine::TypeName(type);
  // The search for the last dot starts at the first '<', so dots in template arguments do not
  // count: "A.B<C.D>" gives "B<C.D>". With no dot, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind('.', name.find('<')) + 1);
}

}  // namespace QEL
