#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/routine.h"
#include "engine/net/http.h"

namespace engine {

/// A request and its answer. It runs off the frame, and what it shows changes only between frames.
/// Copies share the request; when the last one goes, the request is aborted.
///
///     const Download page({.url = address});
///     co_await page;
///     if (page.Succeeded()) Parse(page.Response().body);
class Download {
 public:
  struct State;

  explicit Download(HttpRequest request);

  const std::string& Url() const;
  const HttpResponse& Response() const;
  bool IsDone() const { return Response().done; }
  /// Whether it is done, with a good status and a whole body.
  bool Succeeded() const { return IsDone() && Response().failure == HttpFailure::None; }
  /// From 0 to 1. It moves with every byte, even of a body of unknown length, and is 1 only after a success.
  float Progress() const;
  /// A header of the answer, by its name in any case; empty when there is none.
  std::string Header(std::string_view name) const;
  /// Moves the body out of the response, which spares a copy of a large one.
  std::string TakeBody() const;

  /// Ends it at once, unless it is done.
  void Abort() const;

  Wait operator co_await() const;

 private:
  std::shared_ptr<State> _state;
};

namespace detail {

void PollDownloads();

}  // namespace detail
}  // namespace engine
