/*
 * A headless run blocks up to an hour for a job; other modes only poll.
 */
#include "engine/core/job_wait.h"

#include "engine/app.h"

namespace engine {

std::chrono::seconds detail::PatienceWithJobs() {
  return std::chrono::hours(App::Options().mode == RunMode::Headless ? 1 : 0);
}

}  // namespace engine
