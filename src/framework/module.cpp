#include "framework/module.h"

#include "framework/core/module.h"

namespace QEL {

void Register(engine::Registry& registry) {
  // Start-up hooks run in this order.
  RegisterCore(registry);
}

}  // namespace QEL
