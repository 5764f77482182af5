/*
 * Tests the text tables: how each stored format is parsed, and how tables reach the game from its
 * own content or from a server. The web tests run a real local TLS server, start the app against
 * it and wait for the first scene while the network works. Downloaded tables are kept in a cache
 * folder that outlives a restart, so the tests count its files and the server's requests to see
 * where a text came from. Whenever the wanted table fails, the main language's table takes its
 * place.
 */
#include "engine/net/http.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/folders.h"
#include "framework/localization/localized_test.h"
#include "support/tls_server.h"

namespace QEL {
namespace {

using namespace engine;
using enum Language;
using Localization::LocalizationText;
using test::Reply;
using TextTableTest = test::LocalizedTest;

// The text goes into the JSON unescaped, so it must not contain quotes or backslashes.
std::string Table(const std::string& text) { return R"({"data": [{"key": "k", "text": ")" + text + R"("}]})"; }

TEST_F(TextTableTest, ReadsEachStoredForm) {
  // The rows also cover edge cases. Entries without text do not disturb the "a", and the XML
  // entity is decoded. In the comma-separated form, blank lines are skipped, a quoted cell may
  // hold a comma, and a backslash is dropped. A lone carriage return ends a line, and 007 is read
  // as the number 7.
  const struct {
    TextFormat format;
    std::string content, text;
  } cases[] = {
      {TextFormat::JsonSingleRoot, R"({"x": 1, "data": [{"key": "K"}, {"key": "k", "text": "a"}, {"key": "k"}]})", "a"},
      {TextFormat::XmlSeveralRoot, R"(<LocalizationText><data><String key="k" text="&lt;"/></data></LocalizationText>)",
       "<"},
      {TextFormat::Obsolete, "Keys,Russian,English\r\n\r\nk,x,\"a, \\b\"", "a, b"},
      {TextFormat::Obsolete, "Keys,English\rk,007", "7"},
  };
  for (const auto& [format, content, text] : cases) {
    EXPECT_EQ(LocalizationText::TryParse(content, format, "English").value().Get("k", ""), text);
  }
  EXPECT_EQ(LocalizationText().Get("k", ""), "####");
  EXPECT_TRUE(TookError("Text with key 'k'  does not exist ."));

  // A wrong root or a missing language column gives an empty result. The comma-separated texts
  // below throw instead: one has no rows, one a wrong first heading, and one a row that is too
  // short.
  EXPECT_FALSE(LocalizationText::TryParse("<html/>", TextFormat::XmlSingleRoot, "English"));
  EXPECT_FALSE(LocalizationText::TryParse("Keys,Russian\nk,x", TextFormat::Obsolete, "English"));
  for (const char* csv : {"Keys,English", "Key,English\nk,x", "Keys,English\nk,x\nshort"}) {
    EXPECT_ANY_THROW(LocalizationText::TryParse(csv, TextFormat::Obsolete, "English")) << csv;
  }
}

TEST_F(TextTableTest, ABrokenTableOfTheGamesOwnFallsBackToTheMainLanguage) {
  deviceLanguage = "ru";
  WriteContent("ProjectSettings.yaml", "locale_text_format: XmlSingleRoot");
  WriteContent("LanguageText/Textenglish.xml",
               R"(<LocalizationText><data><String key="k" text="english"/></data></LocalizationText>)");
  // The first text is cut off in the middle, while the second is well-formed but has the wrong
  // root; both must lead to the English table.
  for (const char* broken : {"<LocalizationText><da", "<html/>"}) {
    WriteContent("LanguageText/Textrussian.xml", broken);
    Boot();
    EXPECT_TRUE(TookError("could not read resources LanguageText/Textrussian")) << broken;
    EXPECT_EQ(LocalizationManager::GetString("k"), "english");
  }
}

/// A Russian device whose tables come from a real server.
class WebTableTest : public test::LocalizedTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    // Set before the base class runs, because it copies this value into the options.
    deviceLanguage = "ru";
    LocalizedTest::Configure(options, registry);
    registry.Add(server.Client());
  }

  void BootFrom(const std::string& root) {
    WriteContent("ProjectSettings.yaml",
                 "locale_text_format: JsonSingleRoot\nlocalized_text_path: {prefix: '" + root + "'}");
    Launch();
    // Boot is not used here, since arrival depends on a real download and the steps have to give
    // the network time to work.
    ASSERT_TRUE(Await(&HasArrived));
  }
  void BootFromServer() { BootFrom(server.Url("/Text")); }

  bool Await(const std::function<bool()>& condition) {
    return test::StepWithNetwork([this] { Step(); }, condition);
  }

  static std::filesystem::path CacheFolder() { return Folders::Cache() / "CachedText"; }

  test::TlsServer server;
};

TEST_F(WebTableTest, DownloadsOnceAndAgainWhenTheCacheIsCorrupt) {
  // The two replies are given in turn, so the text shows which request it came from. The second
  // start still reads "first" from the cache, and the server has seen one request.
  server.Serve("/Textrussian.json", std::vector<Reply>{{Table("first")}, {Table("second")}});
  BootFromServer();
  BootFromServer();
  EXPECT_EQ(LocalizationManager::GetString("k"), "first");
  EXPECT_EQ(server.Requests().size(), 1u);

  // The cache holds a single file at this point, so the iterator's first entry is the Russian
  // table. It is replaced by JSON that breaks off, which forces a new download.
  WriteFileAtomically(std::filesystem::directory_iterator(CacheFolder())->path(), R"({"data": [{"ke)");
  BootFromServer();
  EXPECT_TRUE(TookError("could not parse"));
  EXPECT_EQ(LocalizationManager::GetString("k"), "second");
}

TEST_F(WebTableTest, ABadAnswerFallsBackToTheMainLanguageAndIsNotCached) {
  server.Serve("/Textenglish.json", Reply{Table("english")});
  // The first three bodies cannot be read as a table. The last three carry a good one, but the
  // status or the broken transfer must be enough to refuse it.
  const Reply replies[] = {
      {.body = "<html>Log in to the hotel's network</html>"},
      {.body = R"({"data": 5})"},
      {.body = ""},
      {.body = Table("x"), .status = 500},
      {.body = Table("x"), .fault = Reply::Fault::Cut},
      {.body = Table("x"), .fault = Reply::Fault::Stall},
  };
  for (const Reply& reply : replies) {
    server.Serve("/Textrussian.json", reply);
    BootFromServer();
    EXPECT_TRUE(TookError("Textrussian.json")) << reply.body;
    EXPECT_EQ(LocalizationManager::GetString("k"), "english");
    // The one file is the English table; a refused Russian answer must leave nothing behind.
    EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(CacheFolder())), 1);
  }
}

TEST_F(WebTableTest, WithoutAServerTheGameStartsOnDefaults) {
  BootFrom("https://127.0.0.1:1/Text");
  EXPECT_TRUE(TookError("Textrussian.json"));
  EXPECT_TRUE(TookError("Textenglish.json"));
  // Even with both downloads failed, the start reaches the first scene, only without a table.
  EXPECT_EQ(LocalizationManager::LoadedTextLang(), None);
}

TEST_F(WebTableTest, LabelsFollowASlowTableUnlessItIsNoLongerWanted) {
  server.Serve("/Textrussian.json", Reply{Table("russian")});
  server.Serve("/Textenglish.json", Reply{Table("english")});
  BootFromServer();
  OpenScene("[{name: Label, Text: {}, QEL.Localization.LanguageTextKey: k}]");

  Languages::SetLanguage(English);
  Languages::SetLanguage(Russian);
  // Two files mean that the English table has arrived too. Russian was chosen again in the
  // meantime, so the late table must be cached without changing the label.
  ASSERT_TRUE(Await([] { return std::ranges::distance(std::filesystem::directory_iterator(CacheFolder())) == 2; }));
  EXPECT_EQ(TextOf("Label"), "russian");

  std::filesystem::remove_all(CacheFolder());
  Languages::SetLanguage(English);
  // With the cache emptied, English has to be downloaded, and the label keeps its old text until
  // the table is there.
  EXPECT_EQ(TextOf("Label"), "russian");
  EXPECT_TRUE(Await([] { return TextOf("Label") == "english"; }));
}

}  // namespace
}  // namespace QEL
