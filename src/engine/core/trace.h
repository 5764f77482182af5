#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"

namespace engine {

/// One thing that a player could notice: a scene opened, a sound began, a preference changed.
struct TraceEntry {
  using Value = std::variant<std::monostate, int, float, std::string>;

  std::string_view event;
  std::string_view name;
  Value value;
};

/// Tells whoever records the run.
void Trace(std::string_view event, std::string_view name, TraceEntry::Value value = {});

/// Raised for each entry.
Event<const TraceEntry&>& OnTrace();

}  // namespace engine
