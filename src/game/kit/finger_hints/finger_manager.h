#pragma once

#include "game/kit/finger_hints/finger.h"

namespace QEL_Tutorials {

class FingerTutorial;

/// The pool of hands. A hand ends with the scene in which it was made.
namespace FingerManager {

/// Reads the hand's template, if there is one, without a word if not; `Init` then finds it at hand.
void ReadAhead();
/// Loads the hand's template and measures its clips. Later calls do nothing.
void Init();

/// Claims the first free hand, or else a new one.
engine::Ref<Finger> GetAvaliableFinger();
/// A new hand, hidden and claimed. Empty when there is no template.
engine::Ref<Finger> CreateNewFinger();

/// Lists a hint for `KillAll`. Before `Init` it does nothing.
void Add(engine::Ref<FingerTutorial> tutorial);
/// Stops the listed hints and forgets them.
void KillAll();

}  // namespace FingerManager
}  // namespace QEL_Tutorials
