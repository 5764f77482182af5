/*
 * Serves made-up store pages and lookups from a loopback server and checks what the app reads out
 * of them, what it caches and which links it builds. Begin comes first in each test: it points the
 * store hosts in the project settings at the server and restarts the app for one platform. Load
 * then asks for a record and steps app and network until the answer is in, so that a test can use
 * it like a plain call.
 */
#include <fstream>

#include "engine/content/content_files.h"
#include "engine/device/device.h"
#include "engine/storage/folders.h"
#include "framework/core/core_test.h"
#include "framework/store/application_info.h"
#include "framework/store/const_settings.h"
#include "framework/store/texture_utils.h"
#include "support/tls_server.h"

namespace QEL {
namespace {

using namespace engine;

/// A phone whose store pages a loopback server serves.
class StoreTest : public test::CoreTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    CoreTest::Configure(options, registry);
    registry.Add(server.Client());
  }

  void Begin(Platform on) {
    platform = on;
    WriteScenes({"First"});
    // All three hosts get the same address, so requests for either platform come to this server.
    // The file has to be there before Restart for the new app to start with it.
    WriteContent(
        "ProjectSettings.yaml",
        fmt::format("first_scene_name: First\nandroid_store_host: {0}\nios_store_host: {0}\nios_lookup_host: {0}\n",
                    server.Url("")));
    Restart();
    GetApp().Start("InitScene");
  }

  /// Loads a record and plays until it is answered.
  std::optional<ApplicationInfo> Load(const std::string& url) {
    // The outer optional tells whether an answer came, the inner one whether it held a record. The
    // caller sees only the inner one, so no answer at all also reads as no record.
    std::optional<std::optional<ApplicationInfo>> answer;
    const auto loader = std::make_shared<ApplicationInfoLoader>(
        GetApp().Options().platform,
        InfoListener(kForever, [&](const std::optional<ApplicationInfo>& info) { answer = info; }));
    loader->LoadAppInfo(url);
    test::StepWithNetwork([this] { Step(); }, [&] { return answer.has_value(); });
    return answer.value_or(std::nullopt);
  }

  // Sets traps beside the data: a smaller picture before the icon, an entity inside the name, a
  // "2x" after the screenshot's address and a "v" before the version. None of them may turn up in
  // the record.
  static std::string AndroidPage(std::string_view version, std::string_view description = "Splash about") {
    return fmt::format(
        "<html><img src=\"https://pics/small=w120\"><img src=\"https://pics/icon=w240-h240\">"
        "<h1 itemprop=\"name\"><span>A&#39;B Park</span></h1><a href=\"/store/apps/dev?id=77\">Us</a>"
        "<div data-screenshot-item-index=\"0\"><img srcset=\"https://pics/shot1 2x\"></div>"
        "<meta itemprop=\"description\" content=\"{}\">"
        "<div>>Current Version<span>v{}</span></div></html>",
        description, version);
  }

  // Built with the fixture, before SetUp, so that Configure and Begin can ask it for its client
  // and address.
  test::TlsServer server;
};

TEST_F(StoreTest, ReadsTheAndroidPageAndEveryDigitOfTheVersion) {
  Begin(Platform::Android);
  struct Case {
    std::string version;
    std::string read;
  };
  for (const Case& each : {Case{"3.14.1", "3.14.1"}, Case{"12.0", "12.0"}}) {
    server.Serve("/store/apps/details", test::Reply{.body = AndroidPage(each.version, std::string(101, 'd'))});
    const auto info = Load(ApplicationInfoLoader::GetAndroidAppInfoURL("org.nombo.pool", "en"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->version, each.read);
    EXPECT_EQ(info->trackName, "AB Park");
    EXPECT_EQ(info->artworkUrl100, "https://pics/icon=w240-h240");
    EXPECT_EQ(info->artistId, "store/apps/dev?id=77");
    EXPECT_EQ(info->ImageURL(), "https://pics/shot1");
    // 101 characters are over the limit, so the first 95 stay and three dots follow, 98 in all.
    EXPECT_EQ(info->description, std::string(95, 'd') + "...");
  }
}

TEST_F(StoreTest, ADescriptionIsCutByItsCharactersAndNoneInTwo) {
  Begin(Platform::Android);
  struct Case {
    std::string description;
    std::string read;
  };
  std::string ninetyFive;
  for (int i = 0; i < 95; ++i) ninetyFive += "я";
  // 100 characters stay whole and 101 are cut to 95 and three dots. Each of these letters takes
  // two bytes in UTF-8, so a limit of 100 counted in bytes would already cut the first case, and a
  // cut at an odd byte would split a letter.
  for (const Case& each :
       {Case{ninetyFive + "ююююю", ninetyFive + "ююююю"}, Case{ninetyFive + "юююююю", ninetyFive + "..."}}) {
    server.Serve("/store/apps/details", test::Reply{.body = AndroidPage("1.0", each.description)});
    const auto info = Load(ApplicationInfoLoader::GetAndroidAppInfoURL("org.nombo.pool", "en"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->description, each.read);
  }
}

TEST_F(StoreTest, APageWithoutItsIconGivesNoRecordAndADumpInTheCache) {
  Begin(Platform::Android);
  server.Serve("/store/apps/details", test::Reply{.body = "<html>nothing here</html>"});
  EXPECT_FALSE(Load(ApplicationInfoLoader::GetAndroidAppInfoURL("org.nombo.pool", "en")));
  EXPECT_TRUE(std::filesystem::exists(Folders::Cache() / "LastPageAdContent.data"));
}

TEST_F(StoreTest, AMalformedLookupGivesNoRecord) {
  Begin(Platform::Ios);
  // Three ways to hold no record: text that is not JSON, an object whose results are empty, and
  // valid JSON with an array at the top.
  for (const char* body : {"{not json", "{\"results\": []}", "[1, 2]"}) {
    server.Serve("/us/lookup", test::Reply{.body = body});
    EXPECT_FALSE(Load(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("123", "us"))) << body;
    EXPECT_TRUE(TookError("AppiOSLookup is empty")) << body;
  }
  // The id is a number in the reply and text in the record. Only these two fields are given, so
  // the others may be absent.
  server.Serve("/us/lookup", test::Reply{.body = R"({"results": [{"trackId": 123, "trackName": "Pool"}]})"});
  const auto info = Load(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("123", "us"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->trackId, "123");
}

TEST_F(StoreTest, IdsFromOutsideGoIntoLinksOnlyInTheirPlainForms) {
  Begin(Platform::Android);
  // An "&" inside the id would add a parameter of its own to the address, so such an id gives an
  // empty string in place of a link.
  EXPECT_EQ(ApplicationInfoLoader::GetAndroidAppInfoURL("org.x&hl=ru", "en"), "");
  EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2("Swedish", Platform::Ios), "se");
  EXPECT_EQ(ApplicationInfoLoader::GetLanguageISO2("Swedish", Platform::Android), "sv");
  EXPECT_EQ(ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId("12/../evil", "us"), "");
  EXPECT_EQ(ConstSettings::GetMarketURL("org.x;rm -rf"), "");
  AccountInfo account(Platform::Android, nullptr);
  // Puts 200,000 characters that match nothing on each side of the link, so the parser has to get
  // through a long page to find the id.
  const std::string padding(200'000, ' ');
  EXPECT_EQ(account.ParsePage(padding + "<a href=\"/store/apps/details?id=org.ok.game\">" + padding), "org.ok.game");
  EXPECT_EQ(account.ParsePage(padding + "<a href=\"/store/apps/details?id=org.x&y=1\">" + padding), "");

  struct Page {
    std::string_view page;
    bool plain;
  };
  // The plain forms are dev with a number and developer with a name. An empty id, a second
  // parameter, a path that climbs, a percent escape and a longer path word are each refused.
  for (const Page& each : {Page{"store/apps/dev?id=5700313618786177705", true},
                           Page{"store/apps/developer?id=Otter+Games_Co.", true}, Page{"store/apps/dev?id=", false},
                           Page{"store/apps/dev?id=77&hl=ru", false}, Page{"store/apps/dev/../../evil?id=1", false},
                           Page{"store/apps/developer?id=a%2F..", false}, Page{"store/apps/devx?id=1", false}}) {
    EXPECT_EQ(ConstSettings::IsValidDeveloperPage(each.page), each.plain) << each.page;
  }
  // Starts without a value, so the empty string expected below must come from the callback. No
  // frame is stepped in between, so it must come during the call itself.
  std::optional<std::string> answer;
  const auto tampered = std::make_shared<AccountInfo>(
      Platform::Android, Callback<const std::string&>(kForever, [&](const std::string& app) { answer = app; }));
  tampered->LoadMostImportantApp("store/apps/dev?id=77\" onclick=\"x");
  EXPECT_EQ(answer, "") << "a developer id that is not plain is never asked for";
  EXPECT_TRUE(server.Requests().empty());
}

TEST_F(StoreTest, OneRefreshAnswersEveryCallerAndIsCached) {
  Begin(Platform::Android);
  server.Serve("/store/apps/details", test::Reply{.body = AndroidPage("2.0")});
  int answers = 0;
  for (int caller = 0; caller < 2; ++caller) {
    // Both callers ask before any frame is stepped, so the second has to share the first one's
    // request: two answers, one request. An answer without a record would not be counted.
    ApplicationInfo::UpdateCurrent(
        {kForever, [&](const std::optional<ApplicationInfo>& info) { answers += info ? 1 : 0; }});
  }
  test::StepWithNetwork([this] { Step(); }, [&] { return answers == 2; });
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(server.Requests().size(), 1);
  ASSERT_TRUE(ApplicationInfo::GetCurrent());
  EXPECT_EQ(ApplicationInfo::GetCurrent()->version, "2.0");
  EXPECT_TRUE(std::filesystem::exists(Folders::Cache() / "AppStoreInfo.json"));
}

TEST_F(StoreTest, APageThatIsNotGoodUtf8IsCachedAllTheSame) {
  Begin(Platform::Android);
  // The byte 0xFF never occurs in UTF-8. The cached text must have the replacement character
  // U+FFFD in its place, with the words around it and the version kept.
  server.Serve("/store/apps/details", test::Reply{.body = AndroidPage("2.0", "Splash \xff about")});
  bool answered = false;
  ApplicationInfo::UpdateCurrent({kForever, [&](const std::optional<ApplicationInfo>&) { answered = true; }});
  test::StepWithNetwork([this] { Step(); }, [&] { return answered; });
  const auto cached = ApplicationInfo::FromJson(ReadWholeFile(Folders::Cache() / "AppStoreInfo.json"));
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->description, "Splash \ufffd about");
  EXPECT_EQ(cached->version, "2.0");
}

TEST_F(StoreTest, BuildsOurOwnStoreLinkAndCachesIcons) {
  Begin(Platform::Android);
  EXPECT_EQ(
      ConstSettings::GetApplicationMarketURL(),
      "market://details?id=" + Device::AppIdentifier() + "&referrer=utm_source%3DVodeVazo%26utm_medium%3Dqel_referral");
  // The dots drop out and the digits are read as one number, so 2.10.5 becomes 2105. A version
  // without digits gives 1.
  EXPECT_EQ(ConstSettings::GetVersionNumber("2.10.5"), 2105);
  EXPECT_EQ(ConstSettings::GetVersionNumber("beta"), 1);
  // What follows the slash is left out of the file name, so the icon stays in its own folder.
  EXPECT_EQ(ConstSettings::GetStorageIconPath("com.example/extra")->filename(), "com.example.png");

  const auto path = *ConstSettings::GetStorageIconPath("com.example");
  std::shared_ptr<Picture> icon;
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("com.example", icon)) << "none yet";
  Texture2DUtils::CacheLikeIconFor("com.example", Pixels::Filled(8, 8, kWhite));
  EXPECT_TRUE(Texture2DUtils::TryLoadIconFor("com.example", icon));
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before the next line reads it.
  std::ofstream(path, std::ios::binary) << "not a picture";
  EXPECT_FALSE(Texture2DUtils::TryLoadIconFor("com.example", icon));
  EXPECT_TRUE(TookError("Can't read content at"));
  EXPECT_FALSE(std::filesystem::exists(path)) << "the corrupt icon is gone";
}

TEST_F(StoreTest, OnIOSWithoutItsRecordTheAppHasNoStoreLink) {
  Begin(Platform::Ios);
  // Nothing has been loaded since Begin, so there is no record to build the link from, while the
  // Android link above needs only the app's identifier.
  EXPECT_EQ(ConstSettings::GetApplicationMarketURL(), "");
  EXPECT_TRUE(TookError("ConstSettings: GetMarketURL( app_alias ) is empty"));
}

}  // namespace
}  // namespace QEL
