/*
 * Runs the game's own start and story with voice bundles that are baked on the spot and fetched
 * from a server inside the test. SetUp bakes the bundles, hands the files to the server and writes
 * settings that point the game at it; StartTheStory then restarts the app and goes through the
 * main menu to the story. The server outlives these restarts, so its list of requests adds up over
 * both starts of the test.
 */
#include <gmock/gmock.h>

#include "engine/content/built_in_content.h"
#include "engine/content/content_files.h"
#include "framework/audio/audio_controller.h"
#include "framework/localization/languages.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "support/tls_server.h"

namespace StartVideo {
namespace {

using namespace engine;
using QEL::AudioController;
using QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel;
namespace fs = std::filesystem;

/// The whole game on a Russian phone, with its voices on a content server instead of built in.
class ServedVoices : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    options.language = "ru";
    registry.Add(server.Client());
  }

  void SetUp() override {
    GameTest::SetUp();
    const fs::path content = BuiltInContent().front();
    // /proc/self/exe links to the running test binary, so `bake` has to lie in the same folder as
    // the tests.
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("bake");
    const fs::path root = Folder() / "server";
    // The closing 7 is the number that custom_global_assets_version gets below; change the two
    // together.
    const std::string bake =
        fmt::format("'{}' --bundles '{}' '{}' Desktop 7", baker.string(), content.string(), root.string());
    ASSERT_EQ(std::system(bake.c_str()), 0);
    for (const auto& file : fs::recursive_directory_iterator(root)) {
      // The root is cut off the path, so a file at server/DesktopBundles is served as
      // /DesktopBundles.
      if (!file.is_directory()) server.Serve("/" / file.path().lexically_relative(root), {.body = ReadWholeFile(file)});
    }
    std::string project = ReadWholeFile(content / "resources/ProjectSettings.yaml");
    const std::string_view off = "asset_bundle_storage_enabled: false";
    // If the setting were worded differently, find would answer npos and replace would throw; this
    // check fails with a clearer message.
    ASSERT_NE(project.find(off), std::string::npos);
    project.replace(project.find(off), off.size(),
                    fmt::format("asset_bundle_storage_enabled: true\nglobal_bundle_storage_path: {}\n"
                                "custom_global_assets_version: 7",
                                server.Url()));
    WriteContent("ProjectSettings.yaml", project);
    WriteContent("AssetBundlesSettings.yaml", "manifest_state: CheckAll");
    WriteContent("DressUp.scene.yaml", "objects: []");
    WriteContent("Test.scene.yaml", "objects: []");
  }

  /// Starts the game anew, and plays until the story is on the screen; the network takes true time meanwhile.
  void StartTheStory() {
    Restart();
    ASSERT_TRUE(GetApp().Start("InitScene"));
    ASSERT_TRUE(test::StepWithNetwork([this] { Step(); }, [] { return Stage::ActiveScene() == "MainMenu"; }));
    QEL::SceneLoader::SwitchToScene(QEL::Scenes::StartVideo);
    ASSERT_TRUE(PlayUntil([] { return Stage::ActiveScene() == "StartVideo" && !IsLoadingLevel(); }, 10));
  }

  /// The bundles that the server was asked for.
  std::vector<std::string> Downloads() const {
    std::vector<std::string> names;
    for (const auto& request : server.Requests()) names.push_back(fs::path(request.path).filename());
    return names;
  }

  test::TlsServer server;
};

TEST_F(ServedVoices, TheStoryIsToldInTheServedRussianVoiceAndTheNextStartDownloadsNothing) {
  const auto russian = Resources::LoadAll<SoundClip>("Sounds/MultiLanguage/Russian");
  const auto builtIn = std::ranges::find(russian, "n-47", [](const auto& clip) { return clip->Name(); });
  ASSERT_NE(builtIn, russian.end());

  for (const char* start : {"first", "second"}) {
    SCOPED_TRACE(start);
    StartTheStory();
    EXPECT_EQ(QEL::Languages::GetLanguage(), QEL::Language::Russian);
    ASSERT_TRUE(PlayUntil([] { return AudioController::IsSoundPlaying("n-47"); }, 5));
    const Asset<SoundClip> heard = AudioController::GetGroup(QEL::StreamGroup::FX).GetPlaying("n-47").Clip();
    ASSERT_TRUE(heard);
    // The clip must be another asset than the built-in one yet hold the same samples: the first
    // check shows where it came from, the second that it is the right voice.
    EXPECT_NE(heard, *builtIn) << "the built-in clip was played";
    EXPECT_EQ(heard->Samples(), (*builtIn)->Samples());
    // ElementsAre allows no further entry, so finding the same three names on the second pass
    // proves that the second start asked for nothing.
    EXPECT_THAT(Downloads(), testing::ElementsAre("DesktopBundles", "nonlanguage.locale", "russian.locale"))
        << "all that the server was ever asked for";
  }
}

}  // namespace
}  // namespace StartVideo
