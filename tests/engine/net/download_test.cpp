#include "engine/net/download.h"

#include "engine/net/curl_client.h"
#include "support/app_test.h"
#include "support/tls_server.h"

namespace {

using namespace engine;
using Fault = test::Reply::Fault;

const std::string kBody = std::string(100'000, 'x') + std::string("\0end", 4) + std::string(99'996, 'y');

class DownloadTest : public test::AppTest {
 protected:
  void Configure(AppOptions& /*options*/, Registry& registry) override { registry.Add(server.Client()); }

  void Await(const std::function<bool()>& condition) {
    ASSERT_TRUE(test::StepWithNetwork([this] { Step(); }, condition));
  }

  HttpResponse Fetch(HttpRequest request) {
    const Download download(std::move(request));
    Await([&] { return download.IsDone(); });
    EXPECT_EQ(download.Progress() == 1, download.Succeeded());
    return download.Response();
  }

  test::TlsServer server;
};

Routine ReadPage(HttpRequest request, std::string* seen) {
  const Download page(std::move(request));
  co_await page;
  *seen = page.Header("X-VERSION") + page.TakeBody();
}

TEST_F(DownloadTest, ARoutineAwaitsTheBodyAndHeadersBehindARedirect) {
  server.Serve("/old", {.status = 302, .headers = {{"Location", "/new"}, {"X-Version", "1"}}});
  server.Serve("/new", {.body = kBody, .headers = {{"X-Version", "2"}}});
  std::string seen;
  const auto routine = StartRoutine(kForever, ReadPage({server.Url("/old"), {{"User-Agent", "otter"}}}, &seen));
  Await([&] { return !routine.IsRunning(); });
  EXPECT_TRUE(seen == "2" + kBody);
  EXPECT_EQ(server.Requests().back().headers.at("user-agent"), "otter");
}

TEST_F(DownloadTest, EachFailureIsToldApartAndGivesNoPartOfABody) {
  WriteContent("secret", "diary");
  const std::string file = "file://" + (Folder() / "content/secret").string();
  const std::string closedPort = test::TlsServer().Url();
  const auto redirect = [](std::string to) { return test::Reply{.status = 302, .headers = {{"Location", to}}}; };
  server.Serve("/whole", {.body = kBody});
  server.Serve("/broken", {.status = 500});
  server.Serve("/cut", {.body = kBody, .fault = Fault::Cut});
  server.Serve("/cut-chunks", {.body = kBody, .fault = Fault::Cut, .chunked = true});
  server.Serve("/to-file", redirect(file));
  server.Serve("/to-plain", redirect("http://127.0.0.1:1/"));
  server.Serve("/circle", redirect("/circle"));

  using enum HttpFailure;
  const std::tuple<HttpRequest, HttpFailure, int> cases[] = {
      {{server.Url("/absent")}, Status, 404},
      {{server.Url("/broken")}, Status, 500},
      {{server.Url("/cut")}, Truncated, 200},
      {{server.Url("/cut-chunks")}, Truncated, 200},
      {{.url = server.Url("/whole"), .maxBytes = kBody.size() - 1}, TooLarge, 200},
      {{closedPort}, NoConnection, 0},
      {{.url = server.Url("/to-file"), .allowFile = true}, BadRequest, 302},
      {{server.Url("/to-plain")}, BadRequest, 302},
      {{server.Url("/circle")}, BadRequest, 302},
      {{file}, BadRequest, 0},
      {{"ftp://127.0.0.1/"}, BadRequest, 0},
      {{"no-scheme.example"}, BadRequest, 0},
      {{server.Url("/whole"), {{"A", "b\r\nHost: other"}}}, BadRequest, 0},
  };
  for (const auto& [request, failure, status] : cases) {
    SCOPED_TRACE(request.url);
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(EnumName(response.failure), EnumName(failure)) << response.error;
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.body.size(), 0u);
    EXPECT_NE(response.error, "");
  }
  EXPECT_EQ(Fetch({.url = file, .allowFile = true}).body, "diary");
}

TEST_F(DownloadTest, ACertificateMustBeTrustedAndForThatAddress) {
  const test::TlsServer impostor("10.1.2.3");
  EXPECT_EQ(Fetch({impostor.Url()}).failure, HttpFailure::BadCertificate);

  Global<detail::ChosenBackEnd<HttpClient>>().backEnd = impostor.Client().make();
  EXPECT_EQ(Fetch({impostor.Url()}).failure, HttpFailure::BadCertificate);

  ReplaceService<HttpClient, CurlClient>();
  EXPECT_EQ(Fetch({server.Url()}).failure, HttpFailure::BadCertificate);
  EXPECT_TRUE(server.Requests().empty() && impostor.Requests().empty());
}

TEST_F(DownloadTest, TheAnswerLimitSparesASlowBodyAndTheTotalLimitDoesNot) {
  server.Serve("/silent", {.fault = Fault::Silence});
  server.Serve("/slow", {.body = kBody, .fault = Fault::Stall});
  const Download silent({.url = server.Url("/silent"), .answerSeconds = 200});
  const Download slow({.url = server.Url("/slow"), .answerSeconds = 200});
  const Download limited({.url = server.Url("/slow"), .answerSeconds = 200, .totalSeconds = 400});
  Await([&] { return slow.Progress() == 0.5f && limited.Progress() == 0.5f; });
  EXPECT_EQ(slow.Response().contentLength, std::ssize(kBody));

  EXPECT_TRUE(PlayUntil([&] { return silent.IsDone(); }, 200));
  EXPECT_NEAR(Time::Now(Clock::Real), 200, 0.1f);
  EXPECT_EQ(silent.Response().failure, HttpFailure::Timeout);
  EXPECT_FALSE(limited.IsDone());
  Play(201);
  EXPECT_EQ(limited.Response().failure, HttpFailure::Timeout);

  server.Release();
  Await([&] { return slow.IsDone(); });
  EXPECT_TRUE(slow.Response().body == kBody);
}

TEST_F(DownloadTest, AStalledDownloadCanBeAbortedAndNeverHoldsUpTheAppsEnd) {
  server.Serve("/slow", {.body = kBody, .fault = Fault::Stall, .chunked = true});
  const Download aborted({server.Url("/slow")});
  const Download outliving({server.Url("/slow")});
  Await([&] { return aborted.Progress() > 0 && outliving.Progress() > 0; });
  aborted.Abort();
  EXPECT_EQ(aborted.Response().failure, HttpFailure::Aborted);
  Restart();
}

}  // namespace
