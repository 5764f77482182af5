/*
 * Keeps waiting calls in one list and runs those that are due. Cancelling only empties an entry's
 * action; the entry is erased at the end of a pass, so indices hold while actions run.
 */
#include "engine/core/scheduled_call.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct ScheduledCall {
  Action action;  ///< emptied when the call is over
  Deadline due;
  std::optional<float> period;
  int64_t frame = Time::Frame();
};

std::vector<ScheduledCall>& Calls() { return Global<std::vector<ScheduledCall>>(); }

}  // namespace

void CallAfter(float seconds, Action action, Clock clock) {
  Calls().push_back({std::move(action), Deadline(seconds, clock)});
}

void CallEvery(float delay, float period, Action action, Clock clock) {
  Calls().push_back({std::move(action), Deadline(delay, clock), period});
}

bool IsCallScheduled(const Action& action) {
  return action && std::ranges::find(Calls(), action, &ScheduledCall::action) != Calls().end();
}

void CancelCalls(const Action& action) {
  for (ScheduledCall& call : Calls()) {
    if (call.action == action) call.action = nullptr;
  }
}

void CancelAllCalls(AnyOwner owner) {
  for (ScheduledCall& call : Calls()) {
    if (call.action.GetOwner() == owner) call.action = nullptr;
  }
}

void detail::RunScheduledCalls() {
  auto& calls = Calls();
  // The count is taken first, so a call that an action adds waits for a later pass.
  for (size_t i = 0, count = calls.size(); i < count; ++i) {
    ScheduledCall& call = calls[i];
    if (call.frame == Time::Frame() || !call.due.HasPassed()) continue;
    const Action action = call.period ? call.action : std::exchange(call.action, nullptr);
    // Done before the action runs, since a call added there may move the list and leave `call`
    // dangling. The period counts from the due moment: due at 1.0 with period 0.5 and run at 1.02,
    // it is next due at 1.5.
    call.due.Postpone(call.period.value_or(0));
    Guarded("A scheduled call", action);
  }
  std::erase_if(calls, [](const ScheduledCall& call) { return !call.action; });
}

}  // namespace engine
