/*
 * Passes each entry straight to the listeners; its texts are views, so a listener must copy what
 * it keeps.
 */
#include "engine/core/trace.h"

#include "engine/core/global.h"

namespace engine {

void Trace(std::string_view event, std::string_view name, TraceEntry::Value value) {
  OnTrace().Raise({event, name, std::move(value)});
}

Event<const TraceEntry&>& OnTrace() { return Global<Event<const TraceEntry&>>(); }

}  // namespace engine
