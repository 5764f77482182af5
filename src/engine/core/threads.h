#pragma once

#include <functional>
#include <future>
#include <memory>

#include "engine/core/callback.h"

namespace engine {

/// Runs the action on the main thread at the start of the next frame. This is the one way in from other threads.
void CallOnMainThread(Action action);

/// Whether this is the thread that runs the frames.
bool IsMainThread();

namespace detail {

void QueueBackgroundJob(std::function<void()> job);
/// How many background jobs have not finished.
int UnfinishedBackgroundJobs();
/// Waits until none is left, and runs `meanwhile` on this thread each time that one ends.
void WaitForBackgroundJobs(const std::function<void()>& meanwhile = nullptr);

void BecomeMainThread();
void RunMainThreadCalls();
void DropMainThreadCalls();

}  // namespace detail

/// Runs a short job, such as parsing or decoding, off the frame. It must not touch the scene or any `Global`.
/// A scene that is loading waits for all such jobs before it wakes.
template <class Job>
auto RunInBackground(Job job) {
  const auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Job>()>>(std::move(job));
  auto result = task->get_future();
  detail::QueueBackgroundJob([task] { (*task)(); });
  return result;
}

}  // namespace engine
