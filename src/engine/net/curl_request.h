#pragma once

#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/net/http.h"

namespace engine {

/// One request as libcurl carries it out. One thread runs it while another asks how far it is.
class CurlRequest {
 public:
  CurlRequest(HttpRequest request, std::string extraAuthority);

  /// Returns when it is done or stopped.
  void Run(const std::stop_token& stop);
  /// What has arrived. The report that says "done" takes the body with it.
  HttpResponse Report();

 private:
  class Session;

  void ReadHeaderLine(std::string_view line);
  bool ReadBody(std::string_view bytes);
  void Finish(HttpFailure failure, std::string error);

  const HttpRequest _request;
  const std::string _extraAuthority;
  HttpResponse _arriving;  // the running thread's own: headers that are not complete yet, and the body
  std::mutex _mutex;
  HttpResponse _reported;
};

}  // namespace engine
