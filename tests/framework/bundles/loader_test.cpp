/*
 * Runs LoadAssetBundle against a local TLS server that can answer, fail, cut, stall or stay
 * silent, and checks what the caller, the cache, the analytics and the player get to see. A test
 * calls Begin() for a new app with an empty cache, sets the server's replies, and drives a loader
 * with Finish() or Fetch(). Bundles land in answers, download events in events, and the server's
 * request log shows how many attempts were made. Frames and network are stepped together, so long
 * waits pass in app time.
 */
#include "engine/storage/atomic_file.h"
#include "engine/storage/sha256.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/bundles/bundles_test.h"
#include "framework/ui/warning_panel.h"

namespace QEL::AssetBundles {
namespace {

using namespace engine;
using namespace testing;
using test::Reply;
using Fault = Reply::Fault;

class BundleLoaderTest : public test::BundlesTest {
 protected:
  /// A new app on that platform, with an empty cache.
  void Begin(Platform on, std::string_view settings = "{}") {
    platform = on;
    // Comes before SwitchOn(), so that the new app finds no file from an earlier round.
    std::filesystem::remove_all(Folders::Cache());
    SwitchOn(settings);
    OpenScene("[]");
    TakeRequests();
    events.clear();
    // Added after the restart, which drops the previous app's listeners. A test can therefore call
    // Begin() twice without seeing its events doubled.
    AnalyticsManager::OnLogEvent().Add({kForever, [this](const std::string& name, const AnalyticsFields& fields) {
                                          if (name == "DownloadFromServer") events.push_back(ToText(fields[0].value));
                                        }});
  }

  std::shared_ptr<LoadAssetBundle> Loader(const std::string& address) {
    // Answers belong to the latest loader made here: creating another one discards what came
    // before.
    answers.clear();
    auto loader = std::make_shared<LoadAssetBundle>(address);
    loader->OnComplete({kForever, [this](Asset<AssetBundle> bundle) { answers.push_back(std::move(bundle)); }});
    return loader;
  }

  /// Runs the loader to its end, and answers whether a bundle came.
  bool Finish(LoadAssetBundle& loader) {
    loader.LoadAsync();
    Await([&] { return loader.IsDone(); });
    // A loader has to answer exactly once, with null for a failure, however many attempts it made.
    EXPECT_EQ(answers.size(), 1);
    return answers.at(0) != nullptr;
  }
  // The pointer returned by Loader() is a temporary that lasts until the whole expression ends, so
  // it keeps the loader alive while Finish() runs.
  bool Fetch(Hash128 version = {}) { return Finish(Loader(server.Url("/toys"))->SetHash(version)); }

  const std::string good = BundleOf("quack");
  std::vector<Asset<AssetBundle>> answers;
  std::vector<std::string> events;
};

TEST_F(BundleLoaderTest, DownloadsEachVersionOnceAndKeepsOnlyTheLatest) {
  Begin(Platform::Android);
  server.Serve("/toys", Reply{.body = good, .chunked = true});
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(answers[0]->LoadAsset<SoundClip>("QUACK")->Name(), "quack");
  ASSERT_TRUE(Fetch(Hash128::OfNumber(2)));
  GoOffline();
  // Offline, the same version comes from the cache, which logs no event and sends no request. The
  // one file left shows that the earlier version was removed.
  ASSERT_TRUE(Fetch(Hash128::OfNumber(2)));
  EXPECT_THAT(events, ElementsAre("Started", "Done", "Started", "Done"));
  EXPECT_THAT(TakeRequests(), SizeIs(2));
  EXPECT_THAT(CachedFiles(), SizeIs(1));
}

TEST_F(BundleLoaderTest, ACachedFileThatHasDecayedIsDownloadedAgain) {
  Begin(Platform::Desktop);
  server.Serve("/toys", Reply{.body = good});
  ASSERT_TRUE(Fetch());
  // Half a file stands for damage on the disk. The loader must notice it, fetch again and replace
  // the file.
  WriteFileAtomically(CachedFiles().at(0), good.substr(0, good.size() / 2));
  EXPECT_TRUE(Fetch());
  EXPECT_EQ(ReadWholeFile(CachedFiles().at(0)), good);
}

TEST_F(BundleLoaderTest, GivesUpAfterItsAttemptsAndCachesNothingBad) {
  std::string flipped = good;
  flipped[good.size() / 2] ^= 1;
  ZipFiles swapped = ReadZip(good, "good");
  // The archive itself stays readable, but this entry no longer matches what the bundle lists for
  // it.
  swapped["quack.opus"] = "another file under the listed name";

  // Requests is the total number of attempts: a failing server is asked 4 times on Android and 2
  // times on a desktop. A reply cut short after status 200 gets 3 extra tries, hence 3 + 2, while
  // one with status 500 counts as a plain error. In the last case the bundle is intact, but its
  // digest is not that of the requested version.
  const struct {
    Platform platform;
    Reply reply;
    size_t requests;
    std::string error;
    Hash128 version;
  } cases[] = {
      {Platform::Android, {.status = 500}, 4, "|Code:500"},
      {Platform::Desktop, {.status = 500}, 2, "|Code:500"},
      {Platform::Desktop, {.body = good, .status = 500, .fault = Fault::Cut}, 2, "|Code:500"},
      {Platform::Desktop, {.body = good, .fault = Fault::Cut}, 3 + 2, "|Code:200"},
      {Platform::Desktop, {.body = "<html>Please log in</html>"}, 2, "Bundle is Null|Code:200"},
      {Platform::Desktop, {.body = flipped}, 2, "Bundle is Null|Code:200"},
      {Platform::Desktop, {.body = WriteZip(swapped)}, 2, "Bundle is Null|Code:200"},
      {Platform::Desktop, {.body = BundleOf("other")}, 2, "Bundle is Null|Code:200", Hash128::OfDigest(Sha256(good))},
  };
  for (const auto& each : cases) {
    // The trace shows the index of the failing case.
    SCOPED_TRACE(&each - cases);
    Begin(each.platform);
    server.Serve("/toys", each.reply);
    EXPECT_FALSE(Fetch(each.version));
    EXPECT_THAT(TakeRequests(), SizeIs(each.requests));
    EXPECT_TRUE(TookError(each.error + ". URL: " + server.Url("/toys")));
    EXPECT_THAT(CachedFiles(), IsEmpty());
  }
}

TEST_F(BundleLoaderTest, ACutIsRetriedAtOnceAndAnErrorAfterAPause) {
  Begin(Platform::Android);
  const Reply cut{.body = good, .fault = Fault::Cut};
  server.Serve("/toys", {cut, cut, {.body = good}});
  Time::SetScale(0);  // no pause between attempts could ever end
  Step();
  EXPECT_TRUE(Fetch());
  EXPECT_THAT(events, ElementsAre("Started", "Not fully downloaded", "Not fully downloaded", "Done"));

  Begin(Platform::Android);
  server.Serve("/toys", {{.status = 500}, {.status = 500}, {.body = good}});
  EXPECT_TRUE(Fetch());
  // Two failures came before the good reply, and the pauses after them add up to at least 6 s of
  // game time.
  EXPECT_GE(Time::Now(), 6);
  // Both failures together leave one error event.
  EXPECT_THAT(events, ElementsAre("Started", EndsWith("|Code:500"), "Done"));
  EXPECT_TRUE(TookError("|Code:500"));
}

TEST_F(BundleLoaderTest, ASilentOrStalledServerTimesOutEvenInAPause) {
  // A silent server sends nothing at all, while a stalled one begins its answer and then stops.
  // They run into different limits, 30 s and 35 s, with different messages.
  for (const auto& [fault, seconds, error] :
       {std::tuple{Fault::Silence, 30, "Request timeout|Code:0"}, {Fault::Stall, 35, "Timeout"}}) {
    Begin(Platform::Android);
    server.Serve("/toys", Reply{.body = good, .fault = fault});
    Time::SetScale(0);
    // Without restarts there is a single attempt, so the time measured below is that of one
    // timeout. With the scale at 0, it must be counted on the real clock.
    EXPECT_FALSE(Finish(Loader(server.Url("/toys"))->AllowRestartAfterError(false)));
    EXPECT_GE(Time::Now(Clock::Real), seconds);
    EXPECT_THAT(events, ElementsAre("Started", error));
    EXPECT_TRUE(TookError(error));
    EXPECT_THAT(CachedFiles(), IsEmpty());
  }
}

TEST_F(BundleLoaderTest, AServerWithTheWrongCertificateIsNeverAsked) {
  Begin(Platform::Desktop);
  test::TlsServer impostor("10.0.0.1");
  impostor.Serve("/toys", Reply{.body = good});
  // The certificate does not match the server's address, so the connection fails during the
  // handshake and no request is sent, whatever the number of attempts.
  EXPECT_FALSE(Finish(*Loader(impostor.Url("/toys"))));
  EXPECT_TRUE(TookError("certificate"));
  EXPECT_THAT(impostor.Requests(), IsEmpty());
  EXPECT_THAT(CachedFiles(), IsEmpty());
}

TEST_F(BundleLoaderTest, TheFirstErrorTurnsEveryLoaderToTheAlternativeRoot) {
  test::TlsServer spare;
  Begin(Platform::Android, "global_bundle_storage_alernativePath: " + spare.Url("/mirror/"));
  server.Serve("/toys", Reply{.status = 503});
  spare.Serve("/mirror/toys", Reply{.body = good});
  spare.Serve("/mirror/hats", Reply{.status = 500});

  // Changing the server is not counted as a restart, so the bundle arrives although restarts are
  // off.
  EXPECT_TRUE(Finish(Loader(server.Url("/toys"))->AllowRestartAfterError(false)));
  EXPECT_THAT(events, ElementsAre("Started", "Change server", "Done"));
  EXPECT_TRUE(TookError("Change server from: " + server.Url() + " to: " + spare.Url("/mirror/")));
  EXPECT_TRUE(Fetch());
  // The loader is still given the main address, but the root is swapped before the first request.
  // The argument 1 allows one restart, which makes two attempts.
  EXPECT_FALSE(Finish(Loader(server.Url("/hats"))->AllowRestartAfterError(1)));
  EXPECT_TRUE(TookError("|Code:500"));
  EXPECT_THAT(TakeRequests(), ElementsAre("toys"));
  // One request for the toys, since the second fetch found them in the cache, and two for the
  // hats.
  EXPECT_THAT(spare.Requests(), SizeIs(1 + 2));
  EXPECT_THAT(CachedFiles(), SizeIs(1)) << "only the toys, from the spare";
}

TEST_F(BundleLoaderTest, WithoutAMainRootThereIsNothingForTheAlternativeToReplace) {
  Begin(Platform::Desktop, "global_bundle_storage_alernativePath: " + server.Url("/mirror/"));
  // Replaces the project settings that Begin() wrote, which is why another restart is needed.
  WriteContent("ProjectSettings.yaml", "{asset_bundle_storage_enabled: true, global_bundle_storage_path: ''}");
  Restart();
  server.Serve("/toys", {{.status = 500}, {.body = good}});
  // The retry has to go to the same address. An empty main root matches the start of any address,
  // and swapping it would lead to a path with no bundle behind it.
  EXPECT_TRUE(Fetch());
  EXPECT_TRUE(TookError("|Code:500"));
}

TEST_F(BundleLoaderTest, AnAnswerOfUnknownLengthShowsProgressButNoSize) {
  Begin(Platform::Desktop);
  server.Serve("/toys", Reply{.body = good, .fault = Fault::Stall, .chunked = true});
  const auto loader = Loader(server.Url("/toys"));
  loader->LoadAsync();
  Await([&] { return loader->Progress() > 0; });
  EXPECT_LT(loader->Progress(), 1);
  // Without a total there is nothing to write as a size, though the progress still moves between 0
  // and 1.
  EXPECT_EQ(loader->GetProgressBytesString(), "");
  server.Release();
  // Finish() calls LoadAsync() on a loader that is already running, and there must still be one
  // answer.
  EXPECT_TRUE(Finish(*loader));
}

TEST_F(BundleLoaderTest, AMissingBundleAsksOnlyAPhoneToUpdateAndHoldsOnlyAndroid) {
  Begin(Platform::Desktop);
  EXPECT_FALSE(Fetch());
  EXPECT_FALSE(WarningPanel::IsShown());
  // A missing bundle is final: the desktop gives up after one request, where an error status would
  // be retried.
  EXPECT_THAT(TakeRequests(), SizeIs(1));
  EXPECT_THAT(CachedFiles(), IsEmpty());

  for (const Platform phone : {Platform::Ios, Platform::Android}) {
    Begin(phone);
    Loader(server.Url("/toys"))->LoadAsync();
    Await(&WarningPanel::IsShown);
    Play(5);
    // On both phones the loader stays unanswered for as long as the dialogue is open.
    EXPECT_THAT(answers, IsEmpty());
    TapOn("Accept");
    Play(1);
    // Accepting lets iOS go on with a null answer, while Android keeps waiting.
    EXPECT_THAT(answers, SizeIs(phone == Platform::Ios ? 1 : 0));
    EXPECT_THAT(events, ElementsAre("Started", "Not found " + server.Url("/toys")));
    EXPECT_THAT(CachedFiles(), IsEmpty());
  }
}

TEST_F(BundleLoaderTest, WithoutANetworkItGivesUpOrWaitsBehindADialogue) {
  Begin(Platform::Android);
  server.Serve("/toys", Reply{.body = good, .fault = Fault::Stall});
  test::FakeMachine& machine = GoOffline();
  // Told not to wait, the loader answers null without a request, so no event is logged either.
  EXPECT_FALSE(Finish(Loader(server.Url("/toys"))->SetWaitNetworkReachable(false)));

  const auto loader = Loader(server.Url("/toys"));
  loader->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("First");
  Await(&WarningPanel::IsShown);
  EXPECT_THAT(events, IsEmpty());
  // The loader has been waiting behind the panel. Once the network is back it starts by itself and
  // takes the panel down.
  machine.reachability = Reachability::LocalNetwork;
  Await([&] { return loader->Progress() > 0; });
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_THAT(loader->GetProgressBytesString(), Not(IsEmpty()));

  // The connection to the test server stays open, so the download can still complete with the
  // panel showing. Its end must then remove the panel and let the scene open.
  machine.reachability = Reachability::NotReachable;
  Await(&WarningPanel::IsShown);
  server.Release();
  Arrive("First");
  EXPECT_THAT(answers, ElementsAre(NotNull()));
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(BundleLoaderTest, ADisposedLoaderTellsNobodyAndLeavesNoDialogue) {
  Begin(Platform::Android);
  GoOffline();
  const auto loader = Loader(server.Url("/toys"));
  loader->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("First");
  Await(&WarningPanel::IsShown);
  loader->Dispose();
  // Disposing must also release the scene loading that was waiting for this loader, or the scene
  // would not be reached.
  Arrive("First");
  EXPECT_FALSE(WarningPanel::IsShown());
  EXPECT_THAT(answers, IsEmpty());
}

TEST_F(BundleLoaderTest, ALoadThatIsDroppedHalfWayTakesItsPanelAlong) {
  Begin(Platform::Android);
  server.Serve("/toys", Reply{.body = good, .fault = Fault::Stall});
  const auto loader = Loader(server.Url("/toys"));
  // The test holds this routine itself, so that it can drop it in the middle of a download.
  RoutineHandle driver = StartRoutine(kForever, loader->GetEnumerator());
  loader->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("First");
  Await([&] { return loader->Progress() > 0; });
  GoOffline();
  Await(&WarningPanel::IsShown);
  driver.Stop();
  // No frame passes after Stop(), so the panel has to go as the routine is torn down and not in a
  // later step.
  EXPECT_FALSE(WarningPanel::IsShown());
}

TEST_F(BundleLoaderTest, TheWaitForTheServerIsOnePanelHoweverOftenItIsAskedFor) {
  Begin(Platform::Desktop);
  const auto loader = Loader(server.Url("/toys"));
  loader->HandleWaitServerConnection();
  const auto panel = WarningPanel::Instance();
  ASSERT_TRUE(panel);
  loader->HandleWaitServerConnection();
  EXPECT_EQ(WarningPanel::Instance(), panel);
  loader->HandleWaitServerConnection(false);
  // A second closing call finds nothing left to close and must do no harm.
  loader->HandleWaitServerConnection(false);
  // Gives the panel time to disappear; after that the reference held here turns empty.
  Play(1);
  EXPECT_FALSE(panel);
}

TEST_F(BundleLoaderTest, AReceiverMaySendItsLoaderElsewhere) {
  Begin(Platform::Desktop);
  server.Serve("/toys", Reply{.body = good});
  const auto loader = Loader(server.Url("/missing"));
  // Captures the pointer by reference, because a copy would make the loader own itself through its
  // own callback.
  loader->OnComplete({kForever, [&](const Asset<AssetBundle>& bundle) {
                        // Starts a new run from inside the answer to the old one, so the loader
                        // must have finished with its state before it calls back, and must not
                        // mark itself done afterwards.
                        if (!bundle) loader->SetURL(server.Url("/toys")).LoadAsync();
                      }});
  loader->LoadAsync();
  Await([&] { return loader->IsDone(); });
  EXPECT_THAT(answers, ElementsAre(IsNull(), NotNull()));
}

TEST_F(BundleLoaderTest, AnythingButAnHttpsAddressIsALocalFile) {
  Begin(Platform::Desktop);
  WriteContent("toys", good);
  GoOffline();
  EXPECT_TRUE(Finish(*Loader(Folder() / "content/toys")));
  // Load() returns the bundle directly and also reports it to the listener, which accounts for the
  // one answer below.
  EXPECT_EQ(Loader(Folder() / "content/toys")->Load()->Name(), "toys");
  EXPECT_THAT(answers, SizeIs(1));
  // Plain http is not taken as a network address either: it is read as a file name and fails as
  // one.
  EXPECT_FALSE(Finish(*Loader("http://127.0.0.1/toys")));
  EXPECT_TRUE(TookError("cannot be read"));
}

TEST_F(BundleLoaderTest, NamesInsideABundleNeverBecomePaths) {
  Begin(Platform::Desktop);
  const std::string clip = test::ToneClip(400, 0.1f);
  // One name climbs out of its folder and the other is an absolute path. Both must work as mere
  // names of clips.
  const std::string archive = PackBundle({{"../../../escaped.opus", clip}, {Folder() / "absolute.opus", clip}});
  server.Serve("/toys", Reply{.body = archive});
  ASSERT_TRUE(Fetch());
  EXPECT_THAT(answers[0]->LoadAllClips(), SizeIs(2));
  // Both clips were loaded, so any unpacking to disk would have left an .opus file somewhere under
  // this folder.
  for (const auto& file : std::filesystem::recursive_directory_iterator(Folder())) {
    EXPECT_NE(file.path().extension(), ".opus");
  }
}

}  // namespace
}  // namespace QEL::AssetBundles
