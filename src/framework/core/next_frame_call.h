#pragma once

#include "engine/core/callback.h"

/// Runs actions on the main thread at the start of the next frame, in the order they came. Any thread may call in.
namespace QEL::NextFrameCall {

void Add(engine::Action action);
/// Adds the action unless an equal one is waiting.
void AddOneTimeCall(engine::Action action);
/// Whether an equal action is waiting. Those of the present frame no longer are.
bool Contains(const engine::Action& action);

/// Writes the preferences to disk in the next frame, once for all who ask in this one.
void SavePrefs();

}  // namespace QEL::NextFrameCall
