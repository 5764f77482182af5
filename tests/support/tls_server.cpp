/*
 * Runs an HTTPS server on loopback that gives scripted replies and can misbehave on purpose. The
 * constructor binds a port, sets the handler and starts a listening thread. Each GET is recorded
 * and matched with a reply in NextReply, then sent by Answer and SendBody, which may hang until
 * Release or break off halfway. The test's thread and the server's threads share the replies, the
 * requests and the release flag, all under one mutex.
 */
#include "support/tls_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <condition_variable>
#include <csignal>
#include <thread>

#include "engine/core/strings.h"
#include "engine/net/curl_client.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
constexpr long kDaySeconds = 24 * 60 * 60;

/// A key and its self-signed certificate.
struct Identity {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), &X509_free};

  explicit Identity(const std::string& address) {
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    // Both times count from now, so the certificate is valid from a day ago until a day ahead.
    X509_gmtime_adj(X509_getm_notBefore(made), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(made), kDaySeconds);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(address.c_str()), -1, -1, 0);
    // The issuer is the subject itself and the signature below uses the same key, which makes the
    // certificate its own authority.
    X509_set_issuer_name(made, X509_get_subject_name(made));
    X509_set_pubkey(made, key.get());
    // A client that connects to an IP address looks for it among the alternative names, as an IP
    // entry. Certifying any address but the loopback one gives a certificate that does not match
    // Url.
    X509_EXTENSION* name = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(made, name, -1);
    X509_EXTENSION_free(name);
    // Signing comes last because the signature covers all the fields set above.
    if (X509_sign(made, key.get(), EVP_sha256()) == 0) throw std::runtime_error("cannot make a certificate");
  }

  std::string Pem() const {
    const std::unique_ptr<BIO, decltype(&BIO_free)> memory(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(memory.get(), certificate.get());
    char* text = nullptr;
    const long length = BIO_get_mem_data(memory.get(), &text);
    // The text belongs to the BIO, so it is copied before that is freed.
    return {text, text + length};
  }
};

// Makes a key only for an address not seen before. Entries of a std::map do not move, so the
// reference that Running holds stays valid as others are added.
const Identity& IdentityOf(const std::string& address) {
  static std::map<std::string, Identity> made;
  return made.try_emplace(address, address).first->second;
}

}  // namespace

// What the handler and the test share while the server runs. `identity` is declared before
// `server`, which is built from it, and `port` comes after both because it needs the server.
struct TlsServer::Running {
  const Identity& identity;
  httplib::SSLServer server{identity.certificate.get(), identity.key.get()};
  int port = server.bind_to_any_port(kLoopback);

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, std::vector<Reply>> replies;
  std::vector<Request> requests;
  bool released = false;
  std::jthread thread;  // last, so that it is joined first

  explicit Running(const std::string& certified) : identity(IdentityOf(certified)) {}

  Reply NextReply(const httplib::Request& request) {
    const std::scoped_lock lock(mutex);
    requests.push_back({request.path});
    for (const auto& [name, value] : request.headers) requests.back().headers[engine::ToLower(name)] = value;
    std::vector<Reply>& waiting = replies[request.path];
    // Replies are used up in order, but the last one stays: with A and B queued, requests get A,
    // B, B and so on. A path with no replies gets 404.
    const Reply reply = waiting.empty() ? Reply{.status = 404} : waiting.front();
    if (waiting.size() > 1) waiting.erase(waiting.begin());
    return reply;
  }

  // `released` is never set back, so after the first Release no later reply waits here.
  void AwaitRelease() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return released; });
  }

  bool SendBody(const Reply& reply, httplib::DataSink& sink) {
    // A body of 5 bytes goes out as 2 and then 3. Cut ends after the first part, so the client has
    // been promised more than it gets.
    const size_t half = reply.body.size() / 2;
    if (half > 0) sink.write(reply.body.data(), half);
    if (reply.fault == Reply::Fault::Cut) return false;
    if (reply.fault == Reply::Fault::Stall) AwaitRelease();
    sink.write(reply.body.data() + half, reply.body.size() - half);
    // Only a chunked body needs an end mark; otherwise the length given in Answer tells the client
    // where it stops.
    if (reply.chunked) sink.done();
    return true;
  }

  void Answer(const Reply& reply, httplib::Response& response) {
    constexpr const char* kType = "application/octet-stream";
    // Waits before anything of the response is set, so the client does not even get a status line.
    if (reply.fault == Reply::Fault::Silence) AwaitRelease();
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    if (reply.chunked) {
      // The provider runs after Answer has returned, so it holds its own copy of the reply.
      response.set_chunked_content_provider(kType, [=, this](size_t, auto& sink) { return SendBody(reply, sink); });
    } else if (!reply.body.empty()) {
      response.set_content_provider(reply.body.size(), kType,
                                    [=, this](size_t, size_t, auto& sink) { return SendBody(reply, sink); });
    }
  }
};

TlsServer::TlsServer(const std::string& certified) : _running(std::make_unique<Running>(certified)) {
  if (_running->port <= 0) throw std::runtime_error("cannot listen on loopback");
  std::signal(SIGPIPE, SIG_IGN);     // clients hang up on purpose
  setenv("no_proxy", kLoopback, 1);  // the machine's proxy, if it has one, cannot reach this server
  _running->server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
    _running->Answer(_running->NextReply(request), response);
  });
  // The thread starts only once the handler is set. The loop below then waits until the server
  // runs, so that a destructor that follows at once does not call stop before listening has begun.
  _running->thread = std::jthread([this] { _running->server.listen_after_bind(); });
  while (!_running->server.is_running()) std::this_thread::yield();
}

TlsServer::~TlsServer() {
  // Handlers that wait in AwaitRelease must be let go first, or the server could not finish and
  // the join would hang.
  Release();
  _running->server.stop();
  _running->thread.join();
}

engine::BackEnd<engine::HttpClient> TlsServer::Client() const {
  // Captures the certificate's text rather than the server, so a client can still be made after
  // this object is gone.
  return {[authority = _running->identity.Pem()] { return std::make_shared<engine::CurlClient>(authority); }};
}

std::string TlsServer::Url(const std::string& path) const {
  return fmt::format("https://{}:{}{}", kLoopback, _running->port, path);
}

void TlsServer::Serve(const std::string& path, std::vector<Reply> replies) {
  const std::scoped_lock lock(_running->mutex);
  // Replaces whatever was still queued for the path instead of adding to it.
  _running->replies[path] = std::move(replies);
}

void TlsServer::Release() {
  const std::scoped_lock lock(_running->mutex);
  // Set under the lock, so that a handler cannot miss the signal between testing the flag and
  // going to sleep.
  _running->released = true;
  _running->changed.notify_all();
}

std::vector<TlsServer::Request> TlsServer::Requests() const {
  const std::scoped_lock lock(_running->mutex);
  return _running->requests;
}

// Tests the condition before each step and gives up after a minute of real time. The short sleep
// leaves the network threads time to work, since stepping alone does not make data arrive.
bool StepWithNetwork(const std::function<void()>& step, const std::function<bool()>& condition) {
  for (const auto limit = std::chrono::steady_clock::now() + 1min; !condition(); step()) {
    if (std::chrono::steady_clock::now() > limit) return false;
    std::this_thread::sleep_for(1500us);
  }
  return true;
}

}  // namespace test
