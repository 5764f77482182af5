/*
 * Runs HTTP requests by polling. Constructing a handle builds one shared state, whose setup starts
 * the transfer, and enters it in a global roster; PollDownloads then advances the states in that
 * roster. The transfer writes into the state's response, which the handle's getters read directly.
 * A state ends through its transfer or through Fail, and both ways drop the transfer.
 */
#include "engine/net/download.h"

#include <cmath>

#include "engine/core/roster.h"
#include "engine/core/strings.h"

namespace engine {
namespace {

/// A body of unknown length counts as half there at this size.
constexpr double kTypicalBytes = 1 << 20;

// Zero, a negative number and NaN all fail the comparison and give a deadline that never passes.
Deadline Limit(float seconds) { return Deadline(seconds > 0 ? seconds : kInfinity, Clock::Real); }

}  // namespace

struct Download::State : Owner {
  HttpRequest request;
  // Initializers run in the order of declaration, so `request` must stay above the limits and the
  // transfer that read it.
  Deadline answerLimit = Limit(request.answerSeconds);
  Deadline totalLimit = Limit(request.totalSeconds);
  std::unique_ptr<HttpTransfer> transfer = Service<HttpClient>().Start(request);
  HttpResponse response;

  explicit State(HttpRequest asked) : request(std::move(asked)) {}

  void Poll() {
    if (response.done) return;
    transfer->Poll(response);
    // The answer limit counts only while the status is still 0, the total limit until the end.
    // Both are checked after the poll, so a response that this poll has completed is not turned
    // into a timeout.
    const bool late = totalLimit.HasPassed() || (response.status == 0 && answerLimit.HasPassed());
    if (late) Fail(HttpFailure::Timeout, "Request timeout");
    if (response.done) transfer = nullptr;
  }

  void Fail(HttpFailure failure, std::string error) {
    // The first ending stands: a later abort or timeout changes neither the failure nor the error.
    if (std::exchange(response.done, true)) return;
    response.failure = failure;
    response.error = std::move(error);
    transfer = nullptr;
  }
};

Download::Download(HttpRequest request) : _state(std::make_shared<State>(std::move(request))) {
  Global<Roster<State>>().Add(*_state);
}

const std::string& Download::Url() const { return _state->request.url; }

const HttpResponse& Download::Response() const { return _state->response; }

float Download::Progress() const {
  if (Succeeded()) return 1;
  const auto received = static_cast<double>(Response().receivedBytes);
  const auto promised = static_cast<double>(Response().contentLength);
  // With an unknown length, 1 MiB received gives 1 / (1 + 1) = 0.5 and 3 MiB give 0.75, so it
  // keeps rising without an end in sight.
  const double fraction = received / (promised > 0 ? promised : received + kTypicalBytes);
  // The cap is the largest float below 1. It also holds when more bytes arrive than were promised.
  return std::min(static_cast<float>(fraction), std::nextafter(1.f, 0.f));
}

std::string Download::Header(std::string_view name) const {
  const auto found = Response().headers.find(ToLower(name));
  return found == Response().headers.end() ? "" : found->second;
}

// The state is shared, so afterwards the body is empty for every copy of the handle.
std::string Download::TakeBody() const { return std::exchange(_state->response.body, {}); }

void Download::Abort() const { _state->Fail(HttpFailure::Aborted, "Request aborted"); }

Wait Download::operator co_await() const {
  // The lambda holds its own copy of the handle, so the request lives on while the wait does, even
  // if the awaited handle was a temporary.
  return Until([self = *this] { return self.IsDone(); });
}

void detail::PollDownloads() {
  Global<Roster<Download::State>>().ForEach([](Download::State& download) { download.Poll(); });
}

}  // namespace engine
