/*
 * Carries one HTTP request through libcurl on the thread that calls `Run`, while another thread
 * polls `Report`. A `Session` sets the options and drives the transfer; its callbacks gather
 * headers and body in `_arriving`, which belongs to the running thread. Progress is copied to
 * `_reported` under the mutex, and `Finish` moves the whole answer there as the last step. Errors,
 * thrown ones included, end up as an `HttpFailure` in that answer.
 */
#include "engine/net/curl_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <charconv>

#include "engine/core/strings.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 10;
constexpr size_t kMostHeaders = 500;
constexpr int kPollMilliseconds = 1000;
constexpr int kOk = 200;

/// The number that a text begins with; 0 for nonsense and for a negative one.
int64_t LeadingNumber(std::string_view text) {
  // `from_chars` leaves this 0 in place when there are no digits or the number is too big; "12ab"
  // gives 12.
  int64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return std::max<int64_t>(number, 0);
}

/// Whether the text would end a line of the request early, and begin another of its own choosing.
bool BreaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

// `answered` tells whether the headers of a final answer were complete. If so, a broken transfer
// counts as cut short, and if not, as no connection.
HttpFailure Classify(CURLcode result, bool answered) {
  switch (result) {
    case CURLE_OK:
      return HttpFailure::None;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS:
      return HttpFailure::BadRequest;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
      return HttpFailure::BadCertificate;
    case CURLE_WRITE_ERROR:  // only the limits refuse bytes
      return HttpFailure::TooLarge;
    default:
      return answered ? HttpFailure::Truncated : HttpFailure::NoConnection;
  }
}

}  // namespace

/// The library's handles for one request.
class CurlRequest::Session {
 public:
  explicit Session(CurlRequest& owner) {
    if (!_easy || !_multi) throw std::runtime_error("The network library did not start");
    SetAddress(owner._request);
    SetHeaders(owner._request);
    Trust(owner._extraAuthority);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);  // a proxy's "200" is not the server's answer
    Set(CURLOPT_HEADERDATA, &owner);
    Set(CURLOPT_WRITEDATA, &owner);
    Set(CURLOPT_HEADERFUNCTION, &OnHeader);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    // Added last, when every option has been accepted: if one throws, the destructor does not run,
    // and there is nothing to take out again.
    curl_multi_add_handle(_multi.get(), _easy.get());
  }

  ~Session() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  CURLcode Perform(const std::stop_token& stop) {
    // Ends the poll below at once on a stop, which could otherwise go unnoticed for up to a
    // second.
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(_multi.get()); });
    int count = 0;
    while (!stop.stop_requested() && curl_multi_perform(_multi.get(), &count) == CURLM_OK) {
      if (const CURLMsg* ended = curl_multi_info_read(_multi.get(), &count)) return ended->data.result;
      curl_multi_poll(_multi.get(), nullptr, 0, kPollMilliseconds, nullptr);
    }
    // A stop ends here too, and `Classify` treats it like any other broken transfer.
    return CURLE_ABORTED_BY_CALLBACK;
  }

 private:
  static size_t OnHeader(char* bytes, size_t /*one*/, size_t count, void* owner) {
    static_cast<CurlRequest*>(owner)->ReadHeaderLine(Trimmed({bytes, count}));
    return count;
  }

  static size_t OnBody(char* bytes, size_t /*one*/, size_t count, void* owner) {
    // Taking fewer bytes than were offered makes libcurl fail with `CURLE_WRITE_ERROR`, which
    // `Classify` reads as too large.
    return static_cast<CurlRequest*>(owner)->ReadBody({bytes, count}) ? count : 0;
  }

  // libcurl reads the value through variadic arguments, so its type must be exactly what the
  // option expects, such as `1L` and not `1`.
  template <class Value>
  void Set(CURLoption option, Value value) {
    const CURLcode result = curl_easy_setopt(_easy.get(), option, value);
    if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
  }

  void SetAddress(const HttpRequest& request) {
    if (BreaksLine(request.url) || request.url.find("://") == std::string::npos) {
      throw std::runtime_error("The address is malformed");
    }
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, request.allowFile ? "https,http,file" : "https,http");
    // A request that began on https may not be redirected to plain http, and none may be
    // redirected to a file. Lower case lets "HTTP:" count too.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, ToLower(request.url).starts_with("http:") ? "https,http" : "https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
  }

  void SetHeaders(const HttpRequest& request) {
    for (const auto& [name, value] : request.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      if (BreaksLine(line)) throw std::runtime_error("A header is malformed");
      _headers.reset(curl_slist_append(_headers.release(), line.c_str()));
    }
    Set(CURLOPT_HTTPHEADER, _headers.get());
  }

  void Trust(std::string authority) {
    if (authority.empty()) return;
    // This takes the place of the system's bundle, but the library still looks in the system's folder of them.
    curl_blob blob{authority.data(), authority.size(), CURL_BLOB_COPY};
    Set(CURLOPT_CAINFO_BLOB, &blob);
  }

  // Declared first and so freed last: the easy handle keeps only a pointer to this list.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), &curl_multi_cleanup};
};

CurlRequest::CurlRequest(HttpRequest request, std::string extraAuthority)
    : _request(std::move(request)), _extraAuthority(std::move(extraAuthority)) {}

void CurlRequest::Run(const std::stop_token& stop) {
  try {
    const CURLcode result = Session(*this).Perform(stop);
    // `Report` is asked because `_arriving` may hold the status of a mere redirect.
    if (result != CURLE_OK) return Finish(Classify(result, Report().status != 0), curl_easy_strerror(result));
    if (_arriving.status == 0) _arriving.status = kOk;  // a file has none of its own
    if (_arriving.status / 100 != 2) return Finish(HttpFailure::Status, fmt::format("HTTP {}", _arriving.status));
    Finish(HttpFailure::None, "");
  } catch (const std::exception& error) {
    Finish(HttpFailure::BadRequest, error.what());
  }
}

HttpResponse CurlRequest::Report() {
  const std::scoped_lock lock(_mutex);
  // Before the end it holds no body, so the copy is small. The last report is moved out, so only
  // the first call that sees `done` gets it whole.
  return _reported.done ? std::move(_reported) : _reported;
}

void CurlRequest::ReadHeaderLine(std::string_view line) {
  if (line.starts_with("HTTP/")) {
    // "HTTP/1.1 404 Not Found" gives 404. Starting afresh drops the headers of an earlier redirect
    // or interim answer.
    _arriving = {.status = static_cast<int>(LeadingNumber(line.substr(line.find(' ') + 1, 3)))};
  } else if (const size_t colon = line.find(':'); colon != line.npos && _arriving.headers.size() < kMostHeaders) {
    const std::string name = ToLower(line.substr(0, colon));
    _arriving.headers[name] = Trimmed(line.substr(colon + 1));
    if (name == "content-length") _arriving.contentLength = LeadingNumber(_arriving.headers[name]);
  } else if (line.empty() && _arriving.status >= kOk && _arriving.status / 100 != 3 && _arriving.body.empty()) {
    // A redirect is not the answer: the time limit goes on until the last server has spoken.
    const std::scoped_lock lock(_mutex);
    // Reached for a 200 or a 404, but not for a 100 or a 301. From here on, `Run` counts the
    // request as answered.
    _reported = _arriving;
  }
}

bool CurlRequest::ReadBody(std::string_view bytes) {
  // An answer of exactly `maxBytes` still fits: with a limit of 10, 8 + 2 passes and 8 + 3 does
  // not.
  if (_arriving.body.size() + bytes.size() > _request.maxBytes) return false;
  _arriving.body += bytes;
  const std::scoped_lock lock(_mutex);
  _reported.receivedBytes = _arriving.receivedBytes = std::ssize(_arriving.body);
  return true;
}

void CurlRequest::Finish(HttpFailure failure, std::string error) {
  // For an error status the body stays; for the other failures, whatever came of it is dropped.
  if (failure != HttpFailure::None && failure != HttpFailure::Status) _arriving.body.clear();
  _arriving.done = true;
  _arriving.failure = failure;
  _arriving.error = failure == HttpFailure::TooLarge ? "The answer is too large" : std::move(error);
  const std::scoped_lock lock(_mutex);
  _reported = std::move(_arriving);
}

}  // namespace engine
