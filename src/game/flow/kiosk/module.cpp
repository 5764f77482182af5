#include "game/flow/kiosk/module.h"

#include "engine/registry.h"
#include "game/flow/kiosk/all_tickets_counter.h"
#include "game/flow/kiosk/roulette_buttons.h"
#include "game/flow/kiosk/ticket_kiosk.h"
#include "game/flow/kiosk/wheel_flapper.h"

namespace StartVideo {

void RegisterKiosk(engine::Registry& registry) {
  registry.Components<TicketKiosk, AllTicketsCounter, DressBox>();
  registry.Components<RouletteScript, StartRouletteButton, StopRouletteButton, WheelFlapper>();
}

}  // namespace StartVideo
