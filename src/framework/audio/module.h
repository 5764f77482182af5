#pragma once

namespace engine {
class Registry;
}

namespace QEL {

/// Registers the audio core's start-up hook, the sound toggles, the click sound and the timelines' track of sounds.
void RegisterAudioCore(engine::Registry& registry);

}  // namespace QEL
