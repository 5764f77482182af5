#pragma once

#include <memory>
#include <vector>

#include "framework/scenes/loadable.h"

// The work that the next transition waits for.

namespace QEL::SceneManagement::SceneLoaderBase {

/// Queues it, unless it is done.
void AddLoadable(std::shared_ptr<ILoadable> loadable);
/// Disposes of every queued loadable with that identifier, and removes it.
void RemoveLoadable(const std::string& identifier);
/// The same by its identifier, unless it is done.
void RemoveLoadable(const ILoadable* loadable);

/// The queue, in the order of arrival.
const std::vector<std::shared_ptr<ILoadable>>& Loadables();

/// The first queued loadable of that type.
template <class T>
std::shared_ptr<T> FindLoadable() {
  for (const auto& loadable : Loadables()) {
    if (auto match = std::dynamic_pointer_cast<T>(loadable)) return match;
  }
  return nullptr;
}

/// Whether some queued loadable is not done. When none is left, the queue is cleared.
bool IsResourcesAreWaiting();
/// The routine that works through the queue and reports its progress; an empty one when nothing waits.
engine::Routine LoadResourcesAction();

}  // namespace QEL::SceneManagement::SceneLoaderBase
