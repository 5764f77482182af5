#include "game/flow/kiosk/all_tickets_counter.h"

#include "game/flow/data_script.h"
#include "game/kit/helpers/published.h"

namespace StartVideo {

using namespace engine;

Ref<AllTicketsCounter> AllTicketsCounter::instance() { return Game::Published<AllTicketsCounter>::Instance(); }

void AllTicketsCounter::Describe(Fields& fields) {
  fields.Required("gold", goldCount);
  fields.Required("silver", silverCount);
}

void AllTicketsCounter::Start() {
  Game::Published<AllTicketsCounter>::Publish(this);
  const auto data = Game::DataScript::Instance();
  UpdateValues(data->goldTicketsCount, data->silverTicketsCount);
}

void AllTicketsCounter::UpdateValues(int gld, int slvr) {
  goldCount->SetText(std::to_string(gld));
  silverCount->SetText(std::to_string(slvr));
}

}  // namespace StartVideo
