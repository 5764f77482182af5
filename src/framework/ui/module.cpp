#include "framework/ui/module.h"

#include "engine/registry.h"
#include "framework/ui/pointer_click.h"

namespace QEL {

void RegisterUi(engine::Registry& registry) { registry.Components<PointerClickHandler>(); }

}  // namespace QEL
