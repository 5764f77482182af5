#pragma once

// The object model in one include: what nearly every component needs. The other modules are included by name.

#include "engine/content/resources.h"
#include "engine/core/event.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduled_call.h"
#include "engine/scene/action_list.h"
#include "engine/scene/component.h"
#include "engine/scene/stage.h"
#include "engine/scene/template.h"
