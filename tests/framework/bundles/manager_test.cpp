/*
 * Drives the bundle manager through whole game starts against a test server and judges it by three
 * traces: the requests that reached the server, the files left in the cache and the assets that
 * can be had afterwards. The fixture publishes its bundles before a test body runs, so a test that
 * needs other replies puts them on the server before the start or update that should meet them.
 * Requests pile up until they are taken, which is why a test that boots twice takes them in
 * between.
 */
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "framework/bundles/bundles_test.h"
#include "framework/bundles/main_manifest.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace QEL::AssetBundles {
namespace {

using namespace engine;
using namespace testing;
using test::Reply;

class BundlesManagerTest : public test::BundlesTest {
 protected:
  // Members are initialised before the constructor body runs, so `published` is already filled
  // here although it is declared further down.
  BundlesManagerTest() { Publish(published); }

  /// Settings with these entries after the two for sounds.
  static std::string With(std::string_view entries) {
    // Doubled braces are fmt's escape for single ones. The two sound bundles take indices 0 and 1,
    // so the first entry passed in becomes bundle 2, the number that tests below load by.
    return fmt::format(
        "bundles: [{{path: {{prefix: main, postfix: .locale}}, localized: true}},"
        " {{path: {{prefix: main, postfix: nonlanguage.locale}}}}, {}]",
        entries);
  }

  void GoTo(const std::string& scene) {
    SceneLoaderBase::SwitchToScene(scene);
    Arrive(scene);
  }

  // The server has `toys` from the start, but the game does not fetch it unless a test's settings
  // list it.
  ZipFiles published = {{"english.locale", BundleOf("hello")},
                        {"french.locale", BundleOf("hello")},
                        {"nonlanguage.locale", BundleOf("splash")},
                        {"toys", BundleOf("quack")}};
};

TEST_F(BundlesManagerTest, ABundleIsInMemoryForItsScenesAlone) {
  WriteScenes({"Pool", "Beach"});
  server.Serve("/DesktopBundles/ver2.10/toys", Reply{.body = BundleOf("quack")});
  Boot(
      With("{path: {prefix: main, postfix: toys}, versionFolder: ver2.10, dependentScenesArray: [Pool, Beach],"
           " unloadOnOtherScenes: true}"));
  ManagedBundle& toys = *BundlesManager::GetBundle("toys");
  EXPECT_FALSE(toys.IsLoaded());
  GoTo("Pool");
  const Asset<AssetBundle> loaded = toys.LoadedBundle();
  EXPECT_TRUE(loaded);
  // Both scenes are on the bundle's list, so the move between them must keep the very same bundle
  // and not load it anew.
  GoTo("Beach");
  EXPECT_EQ(toys.LoadedBundle(), loaded);
  GoTo("First");
  EXPECT_FALSE(toys.IsLoaded());
  // Leaving memory does not empty the cache. The cached copy goes by a number taken from the
  // version folder: ver2.10 gives 210.
  EXPECT_TRUE(toys.IsCached(Language::None, Hash128::OfNumber(210)));
}

TEST_F(BundlesManagerTest, BundlesWantedAheadOfTimeComeOneAfterAnother) {
  // The stalled reply keeps `slow` unfinished while the requests are read. `toys` is not among
  // them yet, so the next download waits its turn, while the failure of `missing` did not stop the
  // queue. `unwanted` has no awakePrepare and is not asked for.
  server.Serve("/DesktopBundles/slow", Reply{.body = BundleOf("snail"), .fault = Reply::Fault::Stall});
  Boot(
      With("{path: {prefix: main, postfix: missing}, awakePrepare: true}, {path: {prefix: main, postfix: unwanted}},"
           "{path: {prefix: main, postfix: slow}, awakePrepare: true},"
           "{path: {prefix: main, postfix: toys}, awakePrepare: true}"));
  Await([] { return BundlesManager::GetBundle("slow")->Progress() > 0; });
  EXPECT_THAT(TakeRequests(), ElementsAre("nonlanguage.locale", "english.locale", "missing", "slow"));
  server.Release();
  Await([] { return BundlesManager::GetBundle("toys")->IsLoaded(); });
}

TEST_F(BundlesManagerTest, EachRequestIsAnsweredOnceEvenAfterAFailure) {
  server.Serve("/DesktopBundles/toys", {{.status = 404}, {.status = 404}, {.body = published["toys"]}});
  Boot(With("{path: {prefix: main, postfix: toys}}"));
  std::vector<bool> answers;
  const auto receiver = [&] {
    return BundleReceiver(kForever, [&](const Asset<AssetBundle>& bundle) { answers.push_back(bundle != nullptr); });
  };
  for (size_t i = 1; i <= 2; ++i) {
    BundlesManager::LoadAsync(2, receiver());
    // Waiting for the answer before the next call makes the second load a request of its own,
    // which uses up the second 404. The third request then gets the bundle.
    Await([&] { return answers.size() >= i; });
  }
  BundlesManager::LoadForNextScene(2, receiver());
  GoTo("First");
  // Nothing is awaited between this call and the check, so a bundle that is already in memory has
  // to be answered within the call.
  BundlesManager::LoadForNextScene(2, receiver());
  EXPECT_THAT(answers, ElementsAre(false, false, true, true));
  EXPECT_FALSE(SceneLoaderBase::IsResourcesAreWaiting());
}

TEST_F(BundlesManagerTest, AnImageShowsItsPictureFromABundle) {
  Pixels::Filled(6, 4, kWhite).SavePng(Folder() / "ball.png");
  // The picture is packed as pool/ball.png and asked for as `ball`, without folder or extension.
  // Its size of 6 by 4 identifies it.
  Publish({{"toys", PackBundle({{"pool/ball.png", ReadWholeFile(Folder() / "ball.png")}})}});
  Boot(With("{path: {prefix: main, postfix: toys}, dependentAllScenes: true}"));
  OpenScene("[{name: Ball, Image: {}, QEL.AssetBundles.ImageFromBundle: {sprite_name: ball, bundle: 2}}]");
  ASSERT_TRUE(Named("Ball")->Get<Image>()->GetPicture());
  EXPECT_EQ(Named("Ball")->Get<Image>()->GetPicture()->PixelSize(), Vec2(6, 4));
}

TEST_F(BundlesManagerTest, TheManifestIsDownloadedOnlyWhenDueAndNamesTheLanguages) {
  // A file with this ending is not enough to make a language: neither `none` nor `nonlanguage` may
  // show up in the list.
  published["none.locale"] = BundleOf("hello");
  Publish(published);
  Boot("manifest_state: CheckAll");
  EXPECT_THAT(Languages::AvailableLanguages(), ElementsAre(Language::English, Language::French));
  TakeRequests();

  Boot("{manifest_state: CheckAll, update_manifest_delay: 0}");
  EXPECT_THAT(TakeRequests(), ElementsAre("DesktopBundles"));
  EXPECT_EQ(Preferences::GetInt("MainManifestCacheVersion"), 2);

  // The cache version goes round: after 15 the next download stores 1, not 16. With the time of
  // the last download deleted, the manifest is due again without a zero delay.
  Preferences::SetInt("MainManifestCacheVersion", 15);
  Preferences::DeleteKey("MainManifestLastTime");
  Boot("manifest_state: CheckAll");
  EXPECT_THAT(TakeRequests(), ElementsAre("DesktopBundles"));
  EXPECT_EQ(Preferences::GetInt("MainManifestCacheVersion"), 1);

  // The start is done step by step so that the network is gone before the app runs. The manifest
  // is due but cannot be fetched, and the cached one serves instead.
  SwitchOn("{manifest_state: CheckAll, update_manifest_delay: 0}");
  GoOffline();
  ASSERT_TRUE(GetApp().Start("InitScene"));
  Arrive("First");
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::Loaded);
  EXPECT_TRUE(LocalizationManager::GetSound("hello"));
}

TEST_F(BundlesManagerTest, TheGameStartsWithoutAManifestThatIsBad) {
  server.Serve("/DesktopBundles/DesktopBundles", Reply{.body = PackBundle({{kManifestFile, "no checksums"}})});
  Boot("manifest_state: CheckAll");
  EXPECT_TRUE(TookError("expected a SHA-256"));
  EXPECT_EQ(MainManifest::GetState(), MainManifest::State::NotFound);
  EXPECT_TRUE(LocalizationManager::GetSound("hello"));
  // These are the English and the shared bundle. The bad manifest is not kept.
  EXPECT_THAT(CachedFiles(), SizeIs(2));
}

TEST_F(BundlesManagerTest, ABundleThatIsNotTheManifestsIsRefused) {
  // The manifest still holds the checksum of the real French bundle, so the download succeeds with
  // code 200 and the contents are refused.
  server.Serve("/DesktopBundles/french.locale", Reply{.body = BundleOf("impostor")});
  language = "fr";
  Boot("manifest_state: CheckAll");
  EXPECT_TRUE(TookError("Bundle is Null|Code:200"));
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  // The manifest, the shared sounds and English, the language fallen back to; the refused bundle
  // leaves no file.
  EXPECT_THAT(CachedFiles(), SizeIs(3));
}

TEST_F(BundlesManagerTest, TheUpdateButtonFetchesOnlyWhatHasChanged) {
  Boot("manifest_state: CheckAll");
  OpenScene(R"(
    - name: Menu
      Canvas: {}
      children: [{name: Update, RectTransform: {size: 200}, Image: {}, QEL.AssetBundles.UpdateAssetBundlesButton: {}}])");
  // Only this bundle gets new contents, a splash of one second, so the new manifest differs from
  // the cached one in a single entry.
  published["nonlanguage.locale"] = BundleOf("splash", 1);
  Publish(published);
  TakeRequests();
  Play(0.5f);  // until the fade lets taps through
  TapOn("Update");
  Await(&SceneLoaderBase::IsLoadingLevel);
  Arrive("Test");
  EXPECT_THAT(TakeRequests(), ElementsAre("DesktopBundles", "nonlanguage.locale"));
  EXPECT_FLOAT_EQ(LocalizationManager::GetSound("splash")->Length(), 1);
  // Still three, because the new bundle takes the place of the old one.
  EXPECT_THAT(CachedFiles(), SizeIs(3));
}

}  // namespace
}  // namespace QEL::AssetBundles
