#include "framework/core/next_frame_call.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/threads.h"
#include "engine/storage/preferences.h"
#include "framework/core/catched_exception.h"

namespace QEL::NextFrameCall {

using namespace engine;

namespace {

using Queue = std::vector<Action>;

// Not a `Global`: other threads may call in at any moment. The queue belongs to the engine call that will drain it, so
// it still ends with the app, and a frame with nothing queued costs nothing here.
constinit std::mutex queueMutex;
constinit std::weak_ptr<Queue> openQueue;

void Drain(const Queue& queue) {
  {
    const std::scoped_lock lock(queueMutex);
    openQueue.reset();
  }
  for (const Action& action : queue) CatchedException::Guard("NextFrameCall", action);
}

void Enqueue(Action action, bool once) {
  // Only the main thread may ask whether the owner is alive; this asks only whether there is an action.
  if (action == Action()) return Log::Error("NextFrameCall Please remove call to empty Action");

  const std::scoped_lock lock(queueMutex);
  std::shared_ptr<Queue> queue = openQueue.lock();
  if (!queue) {
    openQueue = queue = std::make_shared<Queue>();
    CallOnMainThread({kForever, [queue] { Drain(*queue); }});
  }
  if (!once || std::ranges::count(*queue, action) == 0) queue->push_back(std::move(action));
}

}  // namespace

void Add(Action action) { Enqueue(std::move(action), false); }

void AddOneTimeCall(Action action) { Enqueue(std::move(action), true); }

bool Contains(const Action& action) {
  const std::scoped_lock lock(queueMutex);
  const std::shared_ptr<Queue> queue = openQueue.lock();
  return queue && std::ranges::count(*queue, action) > 0;
}

void SavePrefs() {
  AddOneTimeCall([] { Preferences::Save(); });
}

}  // namespace QEL::NextFrameCall
