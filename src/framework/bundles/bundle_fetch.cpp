/*
 * Loads one bundle for a loader, as a coroutine that Step advances frame by frame. A local file is
 * simply opened; a remote one is looked for in the cache and then requested in a loop until _ended
 * is set. Request makes one download, watches it and passes the outcome to a handler, which ends
 * the load or lets the loop go round. Archives are read and opened in the background, and a bundle
 * that opens is left in _result.
 */
#include "framework/bundles/bundle_fetch.h"

#include "engine/core/job_wait.h"
#include "engine/device/device.h"
#include "engine/storage/atomic_file.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/bundles/alternative_server.h"
#include "framework/bundles/bundle_cache.h"
#include "framework/core/debug.h"
#include "framework/scenes/network_reachability_handler.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/ui/service_message.h"
#include "framework/ui/warning_panel.h"

namespace QEL::AssetBundles {

using namespace engine;

namespace {

constexpr QELDebug kChannel = QELDebug::AssetBundles;
constexpr char kAnalyticsTable[] = "asset_bundle";

/// Real seconds for connecting and the first answer, and then for each further byte.
constexpr float kAnswerSeconds = 30;
// It exceeds kAnswerSeconds by 5 because the watchdog also runs before the first byte, and so
// leaves the answer limit time to run out first.
constexpr float kStallSeconds = 35;
/// Game seconds between two attempts.
constexpr float kRetrySeconds = 3;
constexpr int kNotFound = 404;

void Report(std::string what) {
  AnalyticsManager::Log(AnalyticsEvents::DownloadFromServer, kAnalyticsTable, std::move(what));
}

/// An error page that breaks off is still an error, and no piece of the bundle.
bool IsPartial(const HttpResponse& response) {
  // The division keeps the first digit of the status: 200 and 206 give 2, while 503 gives 5 and is
  // treated as an error.
  return response.failure == HttpFailure::Truncated && response.status / 100 == 2;
}

std::string WithCode(std::string_view error, const Download& download) {
  return fmt::format("{}|Code:{}", error, download.Response().status);
}

}  // namespace

// Members are initialized in the order of their declaration. _work stands last there, so the
// routine that uses the other members is made after them and destroyed before them.
BundleFetch::BundleFetch(LoadAssetBundle& loader)
    : _loader(loader),
      _attemptsLeft(loader._allowedAttempts),
      _work(loader.IsValidURL() ? LoadRemote() : LoadLocal()) {}

BundleFetch::~BundleFetch() {
  // A transition that is stopped drops the load that it drives, and nobody else would close the panel.
  Debug::Guard(kChannel, "Closing the network panel", [this] { HideNetworkPanel(); });
}

bool BundleFetch::Step() {
  bool more = false;
  // If the step throws, more stays false, so the load counts as over with whatever _result holds.
  Debug::Guard(kChannel, "Load", [&] { more = _work.Step(); });
  return more;
}

void BundleFetch::Stop() {
  _ended = true;
  _work = {};
  HideNetworkPanel();
}

Routine BundleFetch::LoadLocal() {
  const std::string file = _loader.BundleUrl();
  Debug::Log(kChannel, "Start Local load: {}", file);
  // No version is passed, so just the bundle's own list is checked. There is no second attempt: a
  // damaged file leaves _result empty.
  co_await Open([file] { return AssetBundle::Open(file, ReadWholeFile(file)); }, LogLevel::Error);
}

Routine BundleFetch::LoadRemote() {
  const std::string url = _loader.BundleUrl();
  const bool cachedVersion = _loader.IsCached();
  Debug::Log(kChannel, "Start Load: {} Cached: {}", url, cachedVersion);
  if (cachedVersion) co_await ReadCache();
  // Set when the cache delivered the bundle. Otherwise the cached copy was unusable, and the load
  // goes on as if there had been none.
  if (_ended) co_return;

  Debug::Log(kChannel, "Is Cached: {} Cached: {}", url, false);
  if (_loader._allowWaitConnection) {
    co_await NetworkReachabilityHandler::WaitAllowLoading([this] { return StillWaitReachable(); },
                                                          [this] { return StillShowDialog(); });
  } else if (!Device::IsOnline()) {
    Debug::Log(kChannel, "Skip Load: {} Not Reachable network", url);
    co_return BreakLoad();
  }
  Report("Started");
  while (!_ended) co_await Request();
}

Routine BundleFetch::ReadCache() {
  const std::string url = _loader.BundleUrl();
  const Hash128 version = _loader.BundleHash();
  const std::filesystem::path file = BundleCache::FileOf(url, version);
  // The version is passed along so that a digest is checked again on each read from the disk. A
  // failure is just a warning, since a download follows.
  co_await Open([=] { return AssetBundle::Open(url, ReadWholeFile(file), version); }, LogLevel::Warning);
  if (_result) {
    Debug::Log(kChannel, "Complete: {} Cached: {}", url, true);
    BreakLoad();
  } else {
    _loader.ClearAllCachedVersions();  // it has decayed on the disk, and is downloaded again
  }
}

Routine BundleFetch::Request() {
  // The address is worked out anew for each request, so a switch of servers takes effect in the
  // next round. Watch gets a copy of the download while the outcome is read from this one, so
  // copies must stand for the same transfer.
  const Download download({.url = AlternativeServer::AddressFor(_loader.BundleUrl()), .answerSeconds = kAnswerSeconds});
  co_await Watch(download);

  const HttpResponse& response = download.Response();
  const bool partial = IsPartial(response);
  _partialsInARow = partial ? _partialsInARow + 1 : 0;
  // The order of the cases matters. A 404 ends the load without trying the other server, and a
  // partial answer is asked for again before a switch is considered. Switching costs no attempt
  // and no pause.
  if (response.failure == HttpFailure::Aborted) {
    co_await HandleError("Timeout");
  } else if (response.status == kNotFound) {
    co_await HandleNotFound(download.Url());
  } else if (download.Succeeded()) {
    co_await Receive(download);
  } else if (partial) {
    co_await HandlePartial(download);
  } else if (AlternativeServer::CanSwitch()) {
    AlternativeServer::UseAlternativeServer();
    Report("Change server");
  } else {
    co_await HandleError(WithCode(response.error, download));
  }
}

Routine BundleFetch::Watch(Download download) {
  int64_t received = 0;
  Deadline watchdog(kStallSeconds, Clock::Real);
  while (!download.IsDone()) {
    const HttpResponse& response = download.Response();
    // exchange returns the count of the frame before. When it goes from 0 to 4096 the two differ
    // and the deadline starts afresh; if it is still 4096 in the next frame, the old deadline runs
    // on.
    if (std::exchange(received, response.receivedBytes) != response.receivedBytes) {
      watchdog = Deadline(kStallSeconds, Clock::Real);
    }
    // The abort shows up in Request as HttpFailure::Aborted and is handled there as a timeout.
    if (watchdog.HasPassed()) co_return download.Abort();
    _loader._progress = download.Progress();
    _loader._contentLength = response.contentLength;
    HandleNotReachableMessage();
    co_await NextFrame();
  }
}

Routine BundleFetch::Receive(Download download) {
  const std::string url = _loader.BundleUrl();
  const Hash128 version = _loader.BundleHash();
  Debug::Log(kChannel, "Complete: {} Cached: {}", download.Url(), false);
  // The cache file is named after the loader's own address, not the one downloaded from, so
  // ReadCache finds it whichever server sent it. The job holds copies and no reference to this
  // object, so it does not depend on the fetch staying alive.
  co_await Open(
      [url, version, archive = download.TakeBody(), file = BundleCache::FileOf(url, version)] {
        // Opened first, so that only a sound bundle reaches the cache. A full disk does not spoil this run.
        Asset<AssetBundle> bundle = AssetBundle::Open(url, archive, version);
        Debug::Guard(kChannel, "Cache", [&] { WriteFileAtomically(file, archive); });
        return bundle;
      },
      LogLevel::Warning);

  if (_result) {
    Report("Done");
    BundleCache::ClearOtherCachedVersions(url, version);
    BreakLoad();
  } else {
    co_await HandleError(WithCode("Bundle is Null", download));
  }
}

// This ends the load without a result and spends no attempts. On a mobile platform other than
// Android, it goes on once the dialogue is gone.
Routine BundleFetch::HandleNotFound(std::string address) {
  if (_loader._allowUpdateAppDialogue && Device::IsMobile()) {
    ServiceMessage::Hide();
    Report("Not found " + address);
    const Ref<WarningPanel> dialogue = WarningPanel::ShowUpdateApplication();
    // On Android its button leads to the store, and there is no way past it.
    co_await While([&dialogue] { return dialogue || Device::GetPlatform() == Platform::Android; });
  }
  BreakLoad();
}

Routine BundleFetch::HandlePartial(Download download) {
  const HttpResponse& response = download.Response();
  Report("Not fully downloaded");
  Debug::Log(kChannel, "Bundle was loaded not fully: {}:{}/{}", download.Url(), response.receivedBytes,
             response.contentLength);
  _loader.ClearAllCachedVersions();
  // With 3 allowed attempts, the first three partial answers in a row are asked for again at once.
  // From the fourth on, each also counts as an error and brings the pause.
  if (_partialsInARow > _loader._allowedAttempts) co_await HandleError(WithCode(response.error, download));
}

// Starting from 3 attempts, a patient load goes 3, 2, 1, 0 and gives up at the fourth error. An
// impatient one goes from 3 to 1 at the first error, and at the second to 0 and out.
Routine BundleFetch::HandleError(std::string error) {
  if (IsBreakOnError(std::move(error))) co_return;
  // Only a phone that may wait for its network gets the full count; elsewhere an error costs two attempts.
  const bool patient = Device::IsMobile() && _loader._allowWaitConnection;
  // The first call has just stored this text in _lastError, so the second does not report it
  // again.
  if (!patient && IsBreakOnError(_loader._lastError)) co_return;
  co_await Seconds(kRetrySeconds);
}

// Waiting for the future lets frames go on while the job runs. get() rethrows what the job threw:
// a ContentError is logged and leaves _result as it was, and other exceptions pass out of this
// routine.
Routine BundleFetch::Open(std::function<Asset<AssetBundle>()> job, LogLevel level) {
  std::future<Asset<AssetBundle>> opening = RunInBackground(std::move(job));
  co_await UntilReady(opening);
  try {
    _result = opening.get();
  } catch (const ContentError& fault) {
    Log::Write(level, Debug::Tagged(kChannel, fault.what()));
  }
}

bool BundleFetch::StillShowDialog() const {
  return _loader.LoadMode() == LoadableObject::Mode::LoadForNextScene && SceneLoaderBase::IsLoadingLevel();
}

void BundleFetch::HandleNotReachableMessage() {
  // After the first error the panel is no longer opened or closed from here.
  if (!_loader._lastError.empty()) return;
  if (!SceneLoaderBase::IsLoadingLevel() || Device::IsOnline()) {
    HideNetworkPanel();
  } else if (!_networkPanel) {
    _networkPanel = WarningPanel::Show(NetworkReachabilityHandler::LangTextWaitNetworcConnection(), true, true);
  }
}

void BundleFetch::HideNetworkPanel() {
  // The field is cleared as it is read, so calling this again, as Stop and then the destructor do,
  // finds nothing to hide.
  if (const Ref<WarningPanel> panel = std::exchange(_networkPanel, nullptr)) panel->HideMessage();
}

bool BundleFetch::IsBreakOnError(std::string error) {
  if (error.empty()) error = "Skip on lost connection";
  Debug::Error(kChannel, "Load error: {}. URL: {}", error, _loader.BundleUrl());
  // Must come before _lastError is overwritten below: a run of equal errors is reported once,
  // though each is logged.
  if (error != _loader._lastError) Report(error);
  if (_attemptsLeft <= 0) {
    BreakLoad();
    return true;
  }
  Debug::Log(kChannel, "Attempts left:{}", --_attemptsLeft);
  _loader._lastError = std::move(error);
  return false;
}

// Ends a load that succeeded as well as one that failed; _result tells them apart. It does not
// leave the running routine, so callers must return, and LoadRemote then sees _ended.
void BundleFetch::BreakLoad() {
  ServiceMessage::Hide();
  _ended = true;
}

}  // namespace QEL::AssetBundles
