#pragma once

namespace engine {
class Registry;
}

namespace StartVideo {

/// The ticket kiosk, its prize wheel and the dress chest.
void RegisterKiosk(engine::Registry& registry);

}  // namespace StartVideo
