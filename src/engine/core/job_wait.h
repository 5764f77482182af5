#pragma once

#include <future>

#include "engine/core/routine.h"
#include "engine/core/threads.h"

namespace engine {
namespace detail {

/// How long a frame may stand still for a background job.
std::chrono::seconds PatienceWithJobs();

}  // namespace detail

/// Until a job of `RunInBackground` has its result, and at least until the next frame. In a headless app it is always
/// exactly that frame, so that every run is the same. The future must outlive the wait.
template <class T>
Wait UntilReady(const std::future<T>& result) {
  return Until([&result, begun = Time::Frame()] {
    return Time::Frame() > begun && result.wait_for(detail::PatienceWithJobs()) == std::future_status::ready;
  });
}

}  // namespace engine
