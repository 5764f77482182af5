#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/service.h"

namespace engine {
class HttpClient;
}

namespace test {

/// How the server answers one request.
struct Reply {
  enum class Fault {
    None,
    /// Says nothing at all until `Release`.
    Silence,
    /// Sends the headers and half of the body, and the rest after `Release`.
    Stall,
    /// Sends the headers and half of the body, and hangs up.
    Cut,
  };

  std::string body;
  int status = 200;
  std::map<std::string, std::string> headers;
  Fault fault = Fault::None;
  /// Leaves out "Content-Length".
  bool chunked = false;
};

/// A real HTTPS server on loopback, with a certificate made for the occasion. Unknown paths get a 404.
class TlsServer {
 public:
  struct Request {
    std::string path;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
  };

  /// The certificate is for the address `certified`; any but the default makes it the wrong one.
  explicit TlsServer(const std::string& certified = "127.0.0.1");
  ~TlsServer();

  /// A back end for the real network that trusts this server: `registry.Add(server.Client())` in `Configure`.
  /// Servers share one certificate for each address, so it trusts a second default server too.
  engine::BackEnd<engine::HttpClient> Client() const;
  /// "https://127.0.0.1:PORT" and the path.
  std::string Url(const std::string& path = "/") const;

  /// Answers requests for the path with these replies in turn, and with the last from then on.
  void Serve(const std::string& path, std::vector<Reply> replies);
  void Serve(const std::string& path, Reply reply) { Serve(path, std::vector{std::move(reply)}); }
  /// Lets the silent and the stalled replies go on, now and later.
  void Release();

  /// All that it was asked, in order.
  std::vector<Request> Requests() const;

 private:
  struct Running;
  std::unique_ptr<Running> _running;
};

/// The network takes true time, while headless frames take none. Runs `step` with a rest before each, so that a real
/// second of the engine lasts about a tenth of a true one, until the condition holds. Gives up after a true minute.
///
///     ASSERT_TRUE(test::StepWithNetwork([&] { Step(); }, [&] { return download.IsDone(); }));
bool StepWithNetwork(const std::function<void()>& step, const std::function<bool()>& condition);

}  // namespace test
