/*
 * Gives each owner a slot and that slot's generation, so ids go stale when the slot is freed for
 * reuse.
 */
#include "engine/core/owner.h"

namespace engine {

constinit std::vector<uint32_t> detail::ownerGenerations;

namespace {

constinit std::vector<uint32_t> freeSlots;

}  // namespace

Owner::Owner() {
  if (freeSlots.empty()) {
    detail::ownerGenerations.push_back(1);
    freeSlots.push_back(static_cast<uint32_t>(detail::ownerGenerations.size()));
  }
  _id = {freeSlots.back(), detail::ownerGenerations[freeSlots.back() - 1]};
  freeSlots.pop_back();
}

Owner::~Owner() { Expire(); }

void Owner::Expire() {
  // The destructor comes here again after an early `Expire`; the slot must not be freed twice.
  if (!_id.IsAlive()) return;
  ++detail::ownerGenerations[_id.slot - 1];
  freeSlots.push_back(_id.slot);
}

}  // namespace engine
