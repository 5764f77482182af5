/*
 * Checks the analytics log and the remote values with a real file and a local TLS server. Begin()
 * serves the values, writes settings that name the log file and the address, restarts the game and
 * plays one second. Fetched values arrive while StepWithNetwork() runs frames, so the tests wait
 * there before they read them. Logged events are read back from the file as lines of JSON.
 */
#include <fstream>

#include "engine/content/content_files.h"
#include "engine/services/file_services.h"
#include "engine/storage/folders.h"
#include "framework/ads/module.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/analytics/analytics_service_sink.h"
#include "framework/analytics/remote_config.h"
#include "framework/core/core_test.h"
#include "support/fake_services.h"
#include "support/tls_server.h"

namespace QEL {
namespace {

using namespace engine;
namespace Sink = AnalyticsLog::AnalyticsServiceSink;
namespace RemoteConfig = Services::RemoteConfig;

/// A phone with the analytics file and the remote values of the settings.
class ServiceSinksTest : public test::CoreTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    CoreTest::Configure(options, registry);
    RegisterAds(registry);
    registry.Add(server.Client());
  }

  void Begin(const std::string& remote = "{}") {
    platform = Platform::Android;
    // The reply and the settings are in place before Restart(), so a request made while the game
    // starts already finds them.
    server.Serve("/values", test::Reply{.body = remote});
    WriteScenes({"First"});
    WriteContent("ProjectSettings.yaml",
                 fmt::format("first_scene_name: First\nanalytics_log_file: {}\nremote_values_url: {}\n",
                             (Folder() / "events.jsonl").string(), server.Url("/values")));
    Restart();
    GetApp().Start("InitScene");
    Play(1);
  }

  // The file is read anew at each call, so counts taken before and after logging can be compared.
  // If there is no file yet, the first read fails and the list is empty.
  std::vector<std::string> Lines() const {
    std::ifstream in(Folder() / "events.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  test::TlsServer server;
};

TEST_F(ServiceSinksTest, EventsReachTheFileWithinTheServicesLimits) {
  // The first letter of the key is U+0421, a Cyrillic letter that looks like a Latin C. The raw
  // string leaves the escape for the JSON reader, and typing a Latin C here would make a different
  // key.
  Begin(R"({"\u0421uttingScreenViewEvent": 1})");
  test::StepWithNetwork([this] { Step(); }, [] { return RemoteConfig::IsUpdated(); });
  Sink::RefreshCollectScreenViewEvent();
  ASSERT_TRUE(Sink::CollectScreenView()) << "a factor of 1 reports every screen view";
  // The game may have logged events of its own while starting, so the lines are counted from here.
  const size_t before = Lines().size();
  // This event goes over the limits on purpose: the name is cut from 45 to 40 characters and the
  // long text from 150 to 100, and the spaces around x are removed. The fields come out sorted by
  // name, not in the order given.
  Sink::Log(std::string(45, 'e'), {{"text", std::string(" x ")}, {"long", std::string(150, 'l')}, {"n", 3}});
  Sink::Log("LogScreen", {{"message", std::string("Map")}, {"game_mode", 2}});
  // Fields without a message leave the screen unnamed, so this event is dropped with an error.
  // That is why five calls add four lines.
  Sink::Log("LogScreen", {{"game_mode", 2}});
  EXPECT_TRUE(TookError("The event LogScreen is lost"));
  Sink::Log("LogScreen", {});
  // A float keeps about seven digits, so ten digits in the file show that the value was never
  // narrowed on its way.
  Sink::Log("Revenue", {{"value", 0.1234567891}});

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), before + 4);
  EXPECT_EQ(lines[before], fmt::format(R"({{"event":"{}","parameters":{{"long":"{}","n":3,"text":"x"}}}})",
                                       std::string(40, 'e'), std::string(100, 'l')));
  EXPECT_EQ(lines[before + 1],
            R"({"event":"screen_view","parameters":{"game_mode":2,"screen_class":"game.scene","screen_name":"Map"}})");
  EXPECT_EQ(lines[before + 2], R"({"event":"LogScreen","parameters":{}})") << "an event without fields goes as it is";
  EXPECT_EQ(lines[before + 3], R"({"event":"Revenue","parameters":{"value":0.1234567891}})") << "a double stays whole";
}

TEST_F(ServiceSinksTest, RemoteValuesComeFromTheAddressAndAreKeptForTheNextRun) {
  Begin(R"({"QELAdsDepthLevel": {"a": 5}, "greeting": "hello", "broken": "{not"})");
  bool updated = false;
  // The callback tells when the new values are in place; reading them before that could give the
  // defaults.
  RemoteConfig::Update({kForever, [&] { updated = true; }});
  test::StepWithNetwork([this] { Step(); }, [&] { return updated; });
  EXPECT_EQ(RemoteConfig::GetString("greeting", ""), "hello");
  EXPECT_EQ(std::get<int64_t>(RemoteConfig::GetDictionary("QELAdsDepthLevel", {}).at("a")), 5);
  // The text of "broken" is not valid JSON, so asking for it as a dictionary gives an empty one
  // and does not throw.
  EXPECT_TRUE(RemoteConfig::GetDictionary("broken", {}).empty());
  EXPECT_TRUE(std::filesystem::exists(Folders::Cache() / "remote-values.json"));
}

}  // namespace
}  // namespace QEL
