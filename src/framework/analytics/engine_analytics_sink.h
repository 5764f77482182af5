#pragma once

/// Passes the events of the analytics bus to the engine's own statistics.
namespace QEL::EngineAnalyticsSink {

/// A gated start-up hook.
void Subscribe();

}  // namespace QEL::EngineAnalyticsSink
