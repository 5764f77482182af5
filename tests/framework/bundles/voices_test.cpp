/*
 * Checks which voices the game speaks with when languages are chosen, fail to download, come from
 * the cache or lie beside the game. Choosing a language starts work that ends some frames later,
 * so tests wait for the storage to be ready before they look. The clip `hello` differs in length
 * between English and Russian, and that length tells whose voices are in use, while `splash`
 * stands for the sounds that belong to no language. The saved language is read apart from the
 * current one, because the two can differ.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/built_in_content.h"
#include "engine/storage/preferences.h"
#include "framework/bundles/bundles_test.h"
#include "framework/bundles/language_bundle_progress.h"
#include "framework/core/settings.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"

namespace QEL::AssetBundles {
namespace {

using namespace engine;
using namespace testing;
using test::Reply;
namespace fs = std::filesystem;

constexpr float kEnglishSeconds = 0.2f;
constexpr float kRussianSeconds = 0.4f;

class BundledVoicesTest : public test::BundlesTest {
 protected:
  BundledVoicesTest() {
    Publish({{"english.locale", BundleOf("hello", kEnglishSeconds)},
             {"russian.locale", russian},
             {"nonlanguage.locale", BundleOf("splash")}});
  }

  /// Has the real baker pack the game's own content, and serves what it made.
  void PublishTheGame(const std::string& version) {
    // The baker is expected beside the running test program, which Linux names through
    // /proc/self/exe.
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("bake");
    const fs::path root = Folder() / "server";
    const std::string command = fmt::format("'{}' --bundles '{}' '{}' Desktop {}", baker.string(),
                                            BuiltInContent().front().string(), root.string(), version);
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const auto& file : fs::recursive_directory_iterator(root)) {
      if (file.is_directory()) continue;
      // The path below the root becomes the address on the server:
      // root/DesktopBundles/russian.locale is served as /DesktopBundles/russian.locale.
      server.Serve("/" / file.path().lexically_relative(root), Reply{.body = ReadWholeFile(file)});
    }
  }

  void AwaitReady() {
    // Ready means that the attempt is over, not that it succeeded: it also becomes true after a
    // failed download, with the former voices still in place.
    Await([] { return LocalizationManager::Storage()->IsLanguageReady(); });
  }
  static Language Saved() { return static_cast<Language>(Preferences::GetInt("CurrentLanguage")); }
  static float HelloSeconds() { return LocalizationManager::GetSound("hello")->Length(); }

  const std::string russian = BundleOf("hello", kRussianSeconds);
};

TEST_F(BundledVoicesTest, TheGameStartsWithBakedRussianVoicesAndTheNextStartDownloadsNothing) {
  PublishTheGame("7");
  language = "ru";
  // The second round expects an empty list: the same start again must find everything in the
  // cache.
  for (const std::vector<std::string>& downloads :
       {std::vector<std::string>{"DesktopBundles", "nonlanguage.locale", "russian.locale"}, {}}) {
    Boot("manifest_state: CheckAll", "custom_global_assets_version: 7");
    EXPECT_EQ(TakeRequests(), downloads);
    EXPECT_EQ(Saved(), Language::Russian);
    for (const auto& folder : {"Sounds/MultiLanguage/Russian", "Sounds/NonLanguage"}) {
      for (const Asset<SoundClip>& original : Resources::LoadAll<SoundClip>(folder)) {
        const Asset<SoundClip> served = LocalizationManager::GetSound(original->Name());
        // The clip has to be another object than the built-in one, or equal samples would say
        // nothing about the bundle.
        ASSERT_TRUE(served && served != original) << original->Name();
        EXPECT_EQ(served->Samples(), original->Samples());
      }
    }
  }
}

TEST_F(BundledVoicesTest, AVoiceIsHeardToItsEndThoughItsBundleIsReplaced) {
  // Publishing one file leaves the others on the server, so Russian can still be fetched below.
  Publish({{"english.locale", BundleOf("hello", 5)}});
  Boot();
  Languages::SetLanguage(Language::Russian);
  AwaitReady();
  Languages::SetLanguage(Language::English);
  AwaitReady();
  OpenScene("[{name: Speaker, AudioSource: {}}]");
  auto& recorder = test::SoundRecorder::Start();
  Named("Speaker")->Get<AudioSource>()->PlayOneShot(LocalizationManager::GetSound("hello"));

  Languages::SetLanguage(Language::Russian);  // from the cache, so within a few frames
  Play(4);
  EXPECT_FLOAT_EQ(HelloSeconds(), kRussianSeconds);
  // The Russian clip lasts 0.4 seconds, so a tone between 3 and 3.5 seconds can only be the
  // English clip of 5 seconds, still sounding after its bundle was replaced.
  EXPECT_NEAR(recorder.Take().Between(3, 3.5f).Level(400), 0.25f, 0.02f);
}

TEST_F(BundledVoicesTest, AFirstLanguageThatCannotBeHadGivesWayToTheMainOne) {
  language = "de";
  Boot();
  EXPECT_THAT(TakeRequests(), ElementsAre("nonlanguage.locale", "german.locale", "english.locale"));
  EXPECT_FLOAT_EQ(HelloSeconds(), kEnglishSeconds);

  // Without this the English bundle would come from the cache and the second start would not ask
  // for it. This time the manifest tells which languages exist, so German is not even tried.
  fs::remove_all(Folders::Cache());
  Preferences::DeleteAll();
  Boot("manifest_state: CheckLanguages");
  EXPECT_THAT(TakeRequests(), ElementsAre("DesktopBundles", "nonlanguage.locale", "english.locale"));
}

TEST_F(BundledVoicesTest, OfflineWithAnEmptyCacheTheGameStartsSilent) {
  SwitchOn("manifest_state: CheckAll");
  // Once offline, the language is set on the object that `GoOffline` returns.
  GoOffline().language = "ru";
  ASSERT_TRUE(GetApp().Start("InitScene"));
  Arrive("First");
  EXPECT_TRUE(LocalizationManager::Storage()->IsLanguageReady());
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  // English is in use here merely as a fallback, and a fallback without voices is not saved as the
  // player's language.
  EXPECT_EQ(Saved(), Language::None);
  EXPECT_TRUE(TookError("InitNonLanguage failure - AssetBundle is null!"));
}

TEST_F(BundledVoicesTest, ALanguageThatComesWithTheGameIsNotDownloaded) {
  // One second, against 0.4 for the bundle on the server, so the length shows which of the two was
  // used.
  WriteContent("streaming/DesktopBundles/russian.locale", BundleOf("hello", 1));
  language = "ru";
  Boot("manifest_state: CheckAll", "localized_local_storage: [Russian]");
  EXPECT_THAT(TakeRequests(), Not(Contains("russian.locale")));
  EXPECT_FLOAT_EQ(HelloSeconds(), 1);
}

TEST_F(BundledVoicesTest, VoicesThatAreNoLongerWantedAreDropped) {
  Boot();
  Languages::SetLanguage(Language::Russian);
  // Waits for the bundle but not for its clips, so that the next change of language falls between
  // the two steps.
  Await([] { return BundlesManager::GetBundle(0).LoadedBundle()->Name() == "russian.locale"; });
  Languages::SetLanguage(Language::English);  // while the Russian clips are being read
  // Gives the abandoned reading time to finish; its clips must not replace the English ones when
  // it does.
  Play(1);
  EXPECT_FLOAT_EQ(HelloSeconds(), kEnglishSeconds);
  EXPECT_EQ(Saved(), Language::English);

  Languages::SetLanguage(Language::Russian);
  AwaitReady();
  EXPECT_FLOAT_EQ(HelloSeconds(), kRussianSeconds);
  EXPECT_EQ(BundlesManager::GetBundle(0).Progress(), 1);
}

TEST_F(BundledVoicesTest, FreeingTheVoicesLeavesTheSharedSoundsAndRoomForAnotherLanguage) {
  Boot();
  // A weak pointer does not keep the clip alive, so its expiry shows that nobody else holds the
  // clip either.
  const std::weak_ptr<const SoundClip> hello = LocalizationManager::GetSound("hello");
  LocalizationManager::Storage().As<LocalizationBundles>()->LanguageBundleFreeMemory();
  EXPECT_TRUE(hello.expired());
  EXPECT_FALSE(BundlesManager::GetBundle(0).IsLoaded());
  EXPECT_FALSE(LocalizationManager::Storage()->IsLanguageReady());
  EXPECT_TRUE(LocalizationManager::GetSound("splash"));

  Languages::SetLanguage(Language::Russian);
  AwaitReady();
  EXPECT_FLOAT_EQ(HelloSeconds(), kRussianSeconds);
}

TEST_F(BundledVoicesTest, AnEmptyBundleKeepsTheVoicesThatThereWere) {
  Publish({{"russian.locale", PackBundle({})}});
  Boot();
  Languages::SetLanguage(Language::Russian);
  AwaitReady();
  EXPECT_TRUE(TookError("Localized AssetBundle have no AudioClips"));
  // The choice of Russian stands although the bundle had no clips to offer and the English ones go
  // on being used.
  EXPECT_EQ(Saved(), Language::Russian);
  EXPECT_FLOAT_EQ(HelloSeconds(), kEnglishSeconds);
}

TEST_F(BundledVoicesTest, TheButtonIsGreyOnlyWhileALanguageDownloadsAndAFailedOneCanBeAskedForAgain) {
  // The first request fails and the second stops part of the way, which gives the test time to
  // look at a download in progress.
  server.Serve("/DesktopBundles/russian.locale", {{.status = 404}, {.body = russian, .fault = Reply::Fault::Stall}});
  Boot();
  OpenScene(R"(
    - name: Flag
      Image: {}
      QEL.Localization.LangButton: {lang_array: [ui/status/English, ui/status/Russian]}
      QEL.AssetBundles.LanguageBundleProgress: {}
      children: [{name: Fill, Image: {}}, {name: Percent, Text: {}}])");
  Step(3);
  const auto flag = Named("Flag")->Get<Image>();
  const auto fill = Named("Fill")->Get<Image>();

  Languages::SetLanguage(Language::Russian);
  EXPECT_NE(flag->GetColor(), kWhite);
  AwaitReady();
  EXPECT_EQ(Languages::GetLanguage(), Language::English);
  EXPECT_EQ(flag->GetColor(), kWhite);
  // The fill has to go after a failure too, not just after a success.
  EXPECT_FALSE(fill->IsEnabled());

  Languages::SetLanguage(Language::Russian);
  Await([&] { return fill->FillAmount() > 0.49f; });
  // The wait ends at any fill above 0.49, so the rounded text may be either of these.
  EXPECT_THAT(Named("Percent")->Get<Text>()->GetText(), AnyOf("49%", "50%"));
  EXPECT_EQ(fill->GetPicture()->ShortName(), "Russian");
  EXPECT_NE(flag->GetColor(), kWhite);
  server.Release();
  AwaitReady();
  // The button gets two frames to notice that the voices are ready.
  Step(2);
  EXPECT_EQ(flag->GetColor(), kWhite);
  EXPECT_EQ(Named("Percent")->Get<Text>()->GetText(), " ");
  EXPECT_FLOAT_EQ(HelloSeconds(), kRussianSeconds);
}

TEST_F(BundledVoicesTest, TheShippedGameUsesNoBundles) {
  // The rest of the test means something only while the default settings leave bundles off.
  ASSERT_FALSE(QELSettings::AllowedAssetBundles());
  OpenScene("[{name: Bar, QEL.AssetBundles.BundleLoadingProgress: {}}]");
  Step();
  EXPECT_FALSE(Named("Bar")->Get<BundleLoadingProgress>());
  EXPECT_EQ(BundlesManager::CountBundles(), 0);
  // By index a missing bundle is an exception.
  EXPECT_THROW(BundlesManager::GetBundle(0), std::out_of_range);
}

}  // namespace
}  // namespace QEL::AssetBundles
