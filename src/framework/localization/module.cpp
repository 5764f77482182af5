#include "framework/localization/module.h"

#include "engine/registry.h"
#include "framework/localization/localization_resources.h"

namespace QEL {

using namespace engine;
using namespace Localization;

void RegisterLocalization(Registry& registry) { registry.OnStartUp(StartUp::AfterFirstScene, &InitLocalization::Init); }

}  // namespace QEL
