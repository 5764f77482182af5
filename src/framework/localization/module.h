#pragma once

namespace engine {
class Registry;
}

namespace QEL {

/// Registers the start of the languages, and the labels and controls that follow them.
void RegisterLocalization(engine::Registry& registry);

}  // namespace QEL
