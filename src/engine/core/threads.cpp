/*
 * Carries work between threads in both directions. Background jobs go to four workers that share
 * one queue, and actions for the main thread gather in a list that it takes whole and runs. Each
 * direction has its own mutex, and neither is held while a job or an action runs.
 */
#include "engine/core/threads.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Not a `Global`: other threads may call in at any moment.
constinit std::mutex callsMutex;
constinit std::vector<Action> queuedCalls;
thread_local bool isMainThread = false;

// Empties the list under the lock but leaves running or destroying the actions to the caller,
// after the lock is released. An action may therefore queue another, which lands in the next
// batch.
std::vector<Action> TakeQueuedCalls() {
  const std::scoped_lock lock(callsMutex);
  return std::exchange(queuedCalls, {});
}

class Workers {
 public:
  Workers() {
    for (std::jthread& thread : _threads) thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  }

  void Add(std::function<void()> job) {
    {
      const std::scoped_lock lock(_mutex);
      _jobs.push_back(std::move(job));
      ++_unfinished;
    }
    // One worker is enough; waking them all has them fight over the lock while the caller waits for it.
    _jobAdded.notify_one();
  }

  int Unfinished() const { return _unfinished; }

  void WaitUntilIdle(const std::function<void()>& meanwhile) {
    std::unique_lock lock(_mutex);
    while (_unfinished > 0) {
      const int finished = _finished;
      // Compares the count of ended jobs, not of unfinished ones: if one job ends and another is
      // added, `_unfinished` is back at its old value.
      _jobDone.wait(lock, [&] { return _finished != finished; });
      if (!meanwhile) continue;
      // `meanwhile` may add jobs, and `Add` takes this same mutex.
      lock.unlock();
      meanwhile();
      lock.lock();
    }
  }

 private:
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still answers true while jobs are left, so the queue is worked
    // off before the thread ends.
    while (_jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); })) {
      auto job = std::move(_jobs.front());
      _jobs.pop_front();
      lock.unlock();
      // The job and all it captured are destroyed here, outside the lock and before it counts as
      // finished.
      std::exchange(job, nullptr)();
      lock.lock();
      --_unfinished;
      ++_finished;
      _jobDone.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _jobAdded;
  std::condition_variable_any _jobDone;
  std::deque<std::function<void()>> _jobs;
  // Atomic because `Unfinished` reads it without the lock.
  std::atomic<int> _unfinished = 0;
  int _finished = 0;
  std::jthread _threads[4];  // last, so that they are joined first
};

}  // namespace

void CallOnMainThread(Action action) {
  const std::scoped_lock lock(callsMutex);
  queuedCalls.push_back(std::move(action));
}

bool IsMainThread() { return isMainThread; }

void detail::QueueBackgroundJob(std::function<void()> job) { Global<Workers>().Add(std::move(job)); }

int detail::UnfinishedBackgroundJobs() { return Global<Workers>().Unfinished(); }

void detail::WaitForBackgroundJobs(const std::function<void()>& meanwhile) {
  Global<Workers>().WaitUntilIdle(meanwhile);
}

// The flag is thread-local, so the main thread must make this call itself.
void detail::BecomeMainThread() { isMainThread = true; }

void detail::RunMainThreadCalls() {
  for (const Action& call : TakeQueuedCalls()) Guarded("A queued call", call);
}

void detail::DropMainThreadCalls() { TakeQueuedCalls(); }

}  // namespace engine
