/*
 * Hands out inactive copies of a prefab and makes another when none is free. A copy becomes busy
 * only when the caller activates it.
 */
#include "game/kit/pools/pool.h"

namespace Game::Scripts {

using namespace engine;

void Pool::Describe(Fields& fields) {
  fields.Required("prefab", _prefab);
  fields.Optional("poolSize", _poolSize);
  fields.Action("ReturnAll", this, &Pool::ReturnAll);
}

void Pool::Start() {
  while (std::ssize(_pool) < _poolSize) Grow();
}

Ref<Object> Pool::Grow() { return _pool.emplace_back(Instantiate(_prefab, {.active = false})); }

Ref<Object> Pool::GetObject() {
  for (const Ref<Object>& copy : _pool) {
    if (copy && !copy->IsActiveInHierarchy()) return copy;
  }
  return Grow();
}

void Pool::ReturnAll() {
  // Walks a snapshot, because deactivating a copy may run code that grows the pool.
  for (const Ref<Object>& copy : std::vector(_pool)) {
    if (copy) ReturnObject(copy);
  }
}

}  // namespace Game::Scripts
