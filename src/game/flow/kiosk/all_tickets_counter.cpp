#include "game/flow/kiosk/all_tickets_counter.h"

#include "engine/core/global.h"
#include "game/flow/data_script.h"

namespace StartVideo {

using namespace engine;

namespace {

struct PublishedCounter {
  Ref<AllTicketsCounter> instance;
};

}  // namespace

Ref<AllTicketsCounter> AllTicketsCounter::instance() { return Global<PublishedCounter>().instance; }

void AllTicketsCounter::Describe(Fields& fields) {
  fields.Required("gold", goldCount);
  fields.Required("silver", silverCount);
}

void AllTicketsCounter::Start() {
  Global<PublishedCounter>().instance = this;
  const auto data = Game::DataScript::Instance();
  UpdateValues(data->goldTicketsCount, data->silverTicketsCount);
}

void AllTicketsCounter::UpdateValues(int gld, int slvr) {
  goldCount->SetText(std::to_string(gld));
  silverCount->SetText(std::to_string(slvr));
}

}  // namespace StartVideo
