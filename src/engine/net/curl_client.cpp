/*
 * Runs each request on a thread of its own and hands back a transfer that polls it. The thread and
 * the transfer share the `CurlRequest`, so either may end first; dropping the transfer asks the
 * thread to stop but does not wait for it.
 */
#include "engine/net/curl_client.h"

#include "engine/net/curl_request.h"

namespace engine {
namespace {

class CurlTransfer final : public HttpTransfer {
 public:
  CurlTransfer(std::shared_ptr<CurlRequest> request, std::stop_source stop)
      : _request(std::move(request)), _stop(std::move(stop)) {}
  ~CurlTransfer() override { _stop.request_stop(); }

  void Poll(HttpResponse& response) override { response = _request->Report(); }

 private:
  std::shared_ptr<CurlRequest> _request;
  std::stop_source _stop;
};

}  // namespace

CurlClient::CurlClient(std::string extraAuthority) : _extraAuthority(std::move(extraAuthority)) {}

CurlClient::~CurlClient() {
  // All are asked before the first is waited for; the waiting is done by the futures of
  // `std::async`, whose destructors block.
  for (Worker& worker : _workers) worker.stop.request_stop();
}

std::unique_ptr<HttpTransfer> CurlClient::Start(const HttpRequest& request) {
  // Only ended workers may go, since erasing a running one would block here.
  std::erase_if(_workers, [](const Worker& worker) {
    return worker.ended.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  const auto job = std::make_shared<CurlRequest>(request, _extraAuthority);
  const std::stop_source stop;
  _workers.push_back({stop, std::async(std::launch::async, &CurlRequest::Run, job, stop.get_token())});
  return std::make_unique<CurlTransfer>(job, stop);
}

}  // namespace engine
