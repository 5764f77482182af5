#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/services/service.h"

namespace engine {

/// A GET of an http or https address. Redirects are followed, but never from https to http nor to any other scheme.
struct HttpRequest {
  std::string url;
  std::map<std::string, std::string> headers;
  /// The real seconds for connecting and for the first answer; 0 is no limit.
  float answerSeconds = 30;
  /// The real seconds for all of it; 0 is no limit.
  float totalSeconds = 0;
  size_t maxBytes = size_t{128} << 20;
  /// Lets `url` be a file address. Never set it for an address that came from outside.
  bool allowFile = false;
};

enum class HttpFailure {
  None,
  /// The address, a redirect or a header is malformed or not allowed.
  BadRequest,
  NoConnection,
  BadCertificate,
  Timeout,
  /// The server answered, and the body broke off.
  Truncated,
  TooLarge,
  Aborted,
  /// The server answered whole, with a status outside 200 to 299.
  Status,
};

/// What has arrived so far.
struct HttpResponse {
  /// 0 until the server answers; 200 for a file.
  int status = 0;
  /// By lower-case name.
  std::map<std::string, std::string, std::less<>> headers;
  int64_t receivedBytes = 0;
  /// The length that the server promised; 0 when it gave none, or nonsense.
  int64_t contentLength = 0;

  bool done = false;
  /// Set when done, and only if it came whole.
  std::string body;
  HttpFailure failure = HttpFailure::None;
  /// The failure in words.
  std::string error;
};

/// One request under way in a back end. Destroying it aborts the request, without waiting.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;
  /// Brings the response up to date. Called once a frame until it is done.
  virtual void Poll(HttpResponse& response) {
    response = {.done = true, .failure = HttpFailure::NoConnection, .error = "This run has no network"};
  }
};

/// The seam behind `Download`, which keeps the time limits itself. With the null back end no connection is ever made.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& /*request*/) {
    return std::make_unique<HttpTransfer>();
  }
};

}  // namespace engine
