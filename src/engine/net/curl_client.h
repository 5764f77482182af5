#pragma once

#include <future>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/net/http.h"

namespace engine {

/// The real network, through libcurl, with a thread for each request. Certificates are always verified.
class CurlClient final : public HttpClient {
 public:
  /// `extraAuthority` is a PEM certificate to trust beside the system's, for a test's own server.
  explicit CurlClient(std::string extraAuthority = {});
  /// Aborts what is under way, and waits for it.
  ~CurlClient() override;

  std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override;

 private:
  struct Worker {
    std::stop_source stop;
    std::future<void> ended;
  };

  std::string _extraAuthority;
  std::vector<Worker> _workers;
};

}  // namespace engine
