/*
 * Keeps the running app's store record and reads store pages for records of apps and developers.
 * GetCurrent loads the record once, from the cache file or else the shipped resource, into a
 * global that UpdateCurrent refreshes through an ApplicationInfoLoader. A loader downloads a page
 * or lookup answer, parses it for its platform and passes the result, or none on failure, to its
 * listeners. AccountInfo works in the same way, but yields the id of one app from a developer's
 * page. Both hold themselves alive during a download, so they must be owned by a shared_ptr.
 */
#include "framework/store/application_info.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/content/content_files.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/folders.h"
#include "framework/core/coroutine_handler.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"
#include "framework/core/utils.h"
#include "framework/store/const_settings.h"

namespace QEL {

using namespace engine;
using nlohmann::json;

namespace {

constexpr char kCacheFile[] = "AppStoreInfo.json";
constexpr char kUpdateTimeStampPref[] = "AppStoreInfoUpdateTime";
constexpr char kAndroidAccountIdPrefix[] = "store/apps/dev";
constexpr char kDumpFile[] = "LastPageAdContent.data";
constexpr int kRefreshDays = 2;
constexpr size_t kLongPage = 400'000;
constexpr size_t kLongPageStart = 350'000;
constexpr char kUserAgent[] =
    "Mozilla/5.0 (Windows; U; WindowsNT 5.1; en-US; rv1.8.1.6) Gecko/20070725 Firefox/2.0.0.6";

// `loaded` says that the lookup has been done, even if it found no record. `loader` is set while a
// refresh is under way, which is how a second request finds the first.
struct Current {
  bool loaded = false;
  std::optional<ApplicationInfo> record;
  std::shared_ptr<ApplicationInfoLoader> loader;
};

Current& TheCurrent() { return Global<Current>(); }

std::string Text(const json& object, const char* key) {
  const auto found = object.find(key);
  if (found == object.end() || found->is_null()) return "";
  // A value that is not a string is kept as its JSON text, so a numeric trackId of 123 becomes
  // "123".
  return found->is_string() ? found->get<std::string>() : found->dump();
}

/// Finds the text from `from`; a find at the very start counts as none, as the page reader has always taken it.
size_t After(std::string_view text, std::string_view marker, size_t from) {
  const size_t found = text.find(marker, from);
  // The result is the position just past the marker: a 10-character marker found at 20 gives 30.
  return found == std::string_view::npos || found == 0 ? std::string_view::npos : found + marker.size();
}

HttpRequest Get(const std::string& url) { return {.url = url, .headers = {{"User-Agent", kUserAgent}}}; }

// The listener that UpdateCurrent adds to its loader. On failure the old record and the old time
// stamp both stay, so the next request may try again instead of waiting out the refresh period.
void OnCurrentInfoUpdated(const std::optional<ApplicationInfo>& record) {
  Current& current = TheCurrent();
  if (record) {
    current.record = record;
    current.loaded = true;
    Utils::SetCurrentTimeToPref(kUpdateTimeStampPref);
    Debug::Guard(QELDebug::Game, "Save Curren Application info to cache",
                 [&] { WriteFileAtomically(Folders::Cache() / kCacheFile, record->ToJson()); });
  }
  // Cleared on success and failure alike; otherwise later requests would join a loader that has
  // already answered.
  current.loader = nullptr;
}

}  // namespace

std::optional<ApplicationInfo> ApplicationInfo::FromJson(std::string_view text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so ends in none.
  const json object = json::parse(text, nullptr, false);
  if (!object.is_object()) return std::nullopt;
  ApplicationInfo info{.artworkUrl100 = Text(object, "artworkUrl100"),
                       .trackName = Text(object, "trackName"),
                       .description = Text(object, "description"),
                       .trackId = Text(object, "trackId"),
                       .artistId = Text(object, "artistId"),
                       .version = Text(object, "version"),
                       .bundleId = Text(object, "bundleId")};
  if (const auto shots = object.find("ipadScreenshotUrls"); shots != object.end() && shots->is_array()) {
    for (const json& shot : *shots) {
      // Entries that are not strings are skipped, and the rest keep their order.
      if (shot.is_string()) info.ipadScreenshotUrls.push_back(shot.get<std::string>());
    }
  }
  return info;
}

std::string ApplicationInfo::ToJson() const {
  return json{{"artworkUrl100", artworkUrl100},
              {"ipadScreenshotUrls", ipadScreenshotUrls},
              {"trackName", trackName},
              {"description", description},
              {"trackId", trackId},
              {"artistId", artistId},
              {"version", version},
              {"bundleId", bundleId}}
      .dump(-1, ' ', false, json::error_handler_t::replace);  // a page need not be good UTF-8
}

const std::optional<ApplicationInfo>& ApplicationInfo::GetCurrent() {
  Current& current = TheCurrent();
  if (current.loaded) return current.record;
  // Set before the files are read, so a missing or broken record is not looked for again at each
  // call.
  current.loaded = true;
  const auto cache = Folders::Cache() / kCacheFile;
  if (std::error_code error; std::filesystem::exists(cache, error)) {
    Debug::Guard(QELDebug::Game, "Read AppStore Info from Cache", [&] {
      current.record = FromJson(ReadWholeFile(cache));
      // Thrown inside the guard so that a damaged cache is reported there; the record stays empty
      // and the shipped one is tried next.
      if (!current.record) throw std::runtime_error("the cache is not a record");
    });
  }
  if (!current.record) current.record = GetCurrentFromResources(Device::GetPlatform());
  return current.record;
}

std::optional<ApplicationInfo> ApplicationInfo::GetCurrentFromResources(Platform platform) {
  const char* name = platform == Platform::Android ? "AndroidAppStoreInfo"
                     : platform == Platform::Ios   ? "iOSAppStoreInfo"
                                                   : nullptr;
  // Platforms other than Android and iOS have no shipped record.
  if (!name) return std::nullopt;
  const auto file = Content().Find(name, ".json");
  if (!file) return std::nullopt;
  std::optional<ApplicationInfo> record;
  Debug::Guard(QELDebug::Game, "Read AppStore Info from Resources", [&] {
    const std::string text = ReadWholeFile(file->path);
    // An empty resource means no record and is not reported as an error.
    if (text.empty()) return;
    record = FromJson(text);
    if (!record) throw std::runtime_error("the resource is not a record");
  });
  return record;
}

// Ends in one of three ways: answers at once from the known record, joins the refresh in progress,
// or starts a new one. For example, an unforced call one day after a successful refresh gets the
// known record.
void ApplicationInfo::UpdateCurrent(InfoListener result, bool force) {
  Current& current = TheCurrent();
  if (!force && !current.loader && !Utils::HasTimePassed(kUpdateTimeStampPref, kRefreshDays)) {
    return result(GetCurrent());
  }
  // Even a forced call joins a running refresh, since replacing the loader would start a second
  // download.
  if (current.loader) return current.loader->AddListener(std::move(result));
  const Platform platform = Device::GetPlatform();
  // The caller's listener goes in ahead of OnCurrentInfoUpdated, so it hears the new record before
  // GetCurrent returns it.
  current.loader = std::make_shared<ApplicationInfoLoader>(platform, std::move(result));
  // The Android parser fills in a copy of `info` and does not read the bundle id from the page, so
  // it has to be set here.
  current.loader->info.bundleId = Device::AppIdentifier();
  current.loader->AddListener(&OnCurrentInfoUpdated);
  const std::string id = Device::AppIdentifier();
  current.loader->LoadAppInfo(platform == Platform::Android ? ApplicationInfoLoader::GetAndroidAppInfoURL(id, "en")
                                                            : ApplicationInfoLoader::GetiOSAppInfoURL(id, "us"));
}

std::string ShortDescription(std::string_view text) {
  constexpr size_t kLongest = 100;
  constexpr size_t kKept = 95;
  // Characters are counted, and none is cut in two: a byte that goes on with a character does not begin one.
  const auto begins = [](char byte) { return (static_cast<unsigned char>(byte) & 0xc0) != 0x80; };
  // A text of exactly 100 characters comes back whole.
  if (static_cast<size_t>(std::ranges::count_if(text, begins)) <= kLongest) return std::string(text);
  size_t end = 0;
  for (size_t kept = 0; end < text.size(); ++end) {
    // Stops at the first byte of the 96th character. For 120 characters of two bytes each, `end`
    // is 190, and the result is 95 characters and the dots.
    if (begins(text[end]) && kept++ == kKept) break;
  }
  return std::string(text.substr(0, end)) + "...";
}

ApplicationInfoLoader::ApplicationInfoLoader(Platform platform, InfoListener result) : _platform(platform) {
  AddListener(std::move(result));
}

std::string ApplicationInfoLoader::GetAndroidAppInfoURL(std::string_view appId, std::string_view lang) {
  const std::string& host = QELSettings::Settings().android_store_host;
  // The id is checked before it goes into the address. The empty string returned here makes
  // LoadAppInfo answer none without a request.
  if (host.empty() || !ConstSettings::IsValidAppId(appId, Platform::Android)) return "";
  return fmt::format("{}/store/apps/details?id={}&hl={}", host, appId, lang);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURL(std::string_view bundleId, std::string_view country) {
  const std::string& host = QELSettings::Settings().ios_lookup_host;
  if (host.empty() || !ConstSettings::IsValidAppId(bundleId, Platform::Ios)) return "";
  return fmt::format("{}/{}/lookup?bundleId={}", host, country, bundleId);
}

std::string ApplicationInfoLoader::GetiOSAppInfoURLByiTunesId(std::string_view trackId, std::string_view country) {
  const std::string& host = QELSettings::Settings().ios_lookup_host;
  // Takes the store's numeric style of id, not the bundle id, and so has its own check.
  if (host.empty() || !ConstSettings::IsValidTrackId(trackId)) return "";
  return fmt::format("{}/{}/lookup?id={}", host, country, trackId);
}

// Looks the name up exactly as spelled: "Swedish" gives "se" on iOS and "sv" elsewhere.
std::string ApplicationInfoLoader::GetLanguageISO2(std::string_view language, Platform platform) {
  struct Codes {
    std::string_view language, ios, android;
  };
  static constexpr Codes kCodes[] = {
      {"Arabic", "bh", "ar"},    {"Chinese", "hk", "zh"}, {"Czech", "cz", "cs"},      {"Danish", "dk", "da"},
      {"Dutch", "nl", "nl"},     {"Finnish", "fi", "fi"}, {"French", "fr", "fr"},     {"German", "de", "de"},
      {"Greek", "gr", "el"},     {"Italian", "it", "it"}, {"Japanese", "jp", "ja"},   {"Korean", "kr", "ko"},
      {"Norwegian", "no", "no"}, {"Polish", "pl", "pl"},  {"Portuguese", "pt", "pt"}, {"Romanian", "ro", "ro"},
      {"Russian", "ru", "ru"},   {"Spanish", "es", "es"}, {"Swedish", "se", "sv"},    {"Thai", "th", "th"},
      {"Turkish", "tr", "tr"},
  };
  for (const Codes& codes : kCodes) {
    if (codes.language == language) return std::string(platform == Platform::Ios ? codes.ios : codes.android);
  }
  // Names outside the table, "English" among them, get the defaults.
  return platform == Platform::Ios ? "us" : "en";
}

void ApplicationInfoLoader::LoadAppInfo(const std::string& url) {
  if (url.empty()) {
    Debug::Warning(QELDebug::Game, "Load Application Page error: no store address for this app");
    // Here the listeners run before LoadAppInfo returns, so a caller must have its state ready
    // before the call.
    return Answer(std::nullopt);
  }
  // The answer comes later, from Await, once the download has ended.
  CoroutineHandler::Start(Await(Download(Get(url))));
}

Routine ApplicationInfoLoader::Await(Download download) {
  const auto self = shared_from_this();  // the routine keeps the loader until it has answered
  co_await download;
  const HttpResponse& response = download.Response();
  if (response.failure != HttpFailure::None) {
    Debug::Warning(QELDebug::Game, "Load Application Page error:{}", EnumName(response.failure));
    co_return self->Answer(std::nullopt);
  }
  if (response.body.empty()) {
    Debug::Error(QELDebug::Game, "Application info loaded empty data");
    co_return self->Answer(std::nullopt);
  }
  // The body is moved into a local that outlives the parsing, because the Android parser works on
  // views into it.
  const std::string body = download.TakeBody();
  std::optional<ApplicationInfo> record =
      self->_platform == Platform::Android ? self->ParseAndroidPage(body) : ParseiOSPage(body);
  // Stored before the listeners run, so they can also read the result from `info`; a failed parse
  // leaves the preset values.
  if (record) self->info = *record;
  self->Answer(record);
}

void ApplicationInfoLoader::Answer(const std::optional<ApplicationInfo>& record) {
  // The list is moved out first. Each listener thus hears one answer, one added meanwhile waits
  // for the next, and the loop does not depend on the loader's own list if a listener lets go of
  // the loader.
  for (const InfoListener& listener : std::exchange(_onLoaded, {})) {
    Debug::Guard(QELDebug::Game, "Application info", [&] { listener(record); });
  }
}

// Scans the page as plain text, from marker to marker. The icon is required; the other fields are
// optional and keep what `info` holds when they are not found. `at` moves forward through the
// page, so the order of the blocks below must match the order of the page.
std::optional<ApplicationInfo> ApplicationInfoLoader::ParseAndroidPage(std::string_view data) {
  // A page above 400,000 bytes is searched from byte 350,000 on: one of 500,000 leaves its last
  // 150,000. Shorter pages are searched whole.
  const std::string_view text = data.size() > kLongPage ? data.substr(kLongPageStart) : data;
  // Starting from `info` carries the caller's preset ids into the result.
  ApplicationInfo record = info;

  constexpr std::string_view kIcon = "<img src=\"";
  size_t at = 0;
  std::string icon;
  for (size_t found = After(text, kIcon, 0); found != std::string_view::npos; found = After(text, kIcon, found)) {
    const size_t end = text.find('"', found);
    if (end == std::string_view::npos) break;
    // The icon is the first image whose link contains "=w240"; other images are passed over.
    if (const std::string_view link = text.substr(found, end - found); link.find("=w240") != std::string_view::npos) {
      icon = link;
      at = end;
      break;
    }
  }
  if (icon.empty()) {
    Debug::Warning(QELDebug::Game, "Parse wrong Applciation page");
    // Keeps the searched part of the page, not the part cut off above, for a look at what did not
    // match.
    Debug::Guard(QELDebug::Game, "Dump the page that failed to parse",
                 [&] { WriteFileAtomically(Folders::Cache() / kDumpFile, text); });
    return std::nullopt;
  }
  record.artworkUrl100 = icon;

  // Each of the rest leaves its field alone when a marker is missing, and reads on from where the last one ended.
  if (const size_t name = After(text, "itemprop=\"name\">", at); name != std::string_view::npos) {
    // The name sits inside a nested tag, so this skips to that tag's end: from
    // itemprop="name"><span>Chess</span> it takes "Chess".
    const size_t open = text.find('>', name);
    const size_t close = open == std::string_view::npos ? open : text.find('<', open + 1);
    if (close != std::string_view::npos) {
      // HTML entities are decoded here, as the name is taken from raw markup.
      record.trackName = Utils::UnencodeHtml(text.substr(open + 1, close - open - 1));
      at = close;
    }
  }
  if (const size_t account = After(text, "href=\"/store/apps/dev", at); account != std::string_view::npos) {
    if (const size_t end = text.find('"', account); end != std::string_view::npos) {
      // The marker has used up the start of the path, so it is put back: "?id=7" after the marker
      // gives "store/apps/dev?id=7". There is no leading slash, since LoadMostImportantApp adds
      // one.
      record.artistId = std::string(kAndroidAccountIdPrefix) + std::string(text.substr(account, end - account));
      at = end;
    }
  }
  if (const size_t shot = After(text, "data-screenshot-item-index=", at); shot != std::string_view::npos) {
    if (const size_t set = After(text, "srcset=\"", shot); set != std::string_view::npos) {
      // A srcset entry may give a size after the link, so the link ends at a space or at the
      // closing quote, whichever comes first.
      if (const size_t end = text.find_first_of(" \"", set); end != std::string_view::npos) {
        // Replaces the whole list with this one picture, the one that ImageURL returns.
        record.ipadScreenshotUrls = {std::string(text.substr(set, end - set))};
        at = end;
      }
    }
  }
  if (const size_t meta = After(text, "<meta itemprop=\"description\" ", at); meta != std::string_view::npos) {
    if (const size_t content = After(text, "content=\"", meta); content != std::string_view::npos) {
      if (const size_t end = text.find("\">", content); end != std::string_view::npos) {
        // Shortened here, so the record and its cache hold the cut text.
        record.description = ShortDescription(text.substr(content, end - content));
        at = end;
      }
    }
  }
  if (const size_t current = After(text, ">Current Version<", at); current != std::string_view::npos) {
    const size_t dot = text.find('.', current);
    if (dot != std::string_view::npos) {
      // Walks back from the first dot over the digits before it, but not past the marker, then
      // reads on to the next tag. For ">12.3.1<" the walk goes from the dot after 12 to the 1, and
      // the result is "12.3.1".
      size_t start = dot;
      while (start > current && std::isdigit(static_cast<unsigned char>(text[start - 1]))) --start;
      if (const size_t end = text.find('<', dot); end != std::string_view::npos) {
        record.version = std::string(text.substr(start, end - start));
      }
    }
  }
  return record;
}

std::optional<ApplicationInfo> ApplicationInfoLoader::ParseiOSPage(std::string_view data) {
  const json answer = json::parse(data, nullptr, false);
  const auto results = answer.is_object() ? answer.find("results") : answer.end();
  // The order matters: front() may be called once the list is known to be an array with something
  // in it.
  if (!answer.is_object() || results == answer.end() || !results->is_array() || results->empty() ||
      !results->front().is_object()) {
    Log::Error("AppiOSLookup is empty");
    return std::nullopt;
  }
  // Written back to text so that FromJson stays the one reader of records, which also turns
  // numeric ids into strings.
  return ApplicationInfo::FromJson(results->front().dump());
}

AccountInfo::AccountInfo(Platform platform, Callback<const std::string&> result)
    : _platform(platform), _result(std::move(result)) {}

// On Android the account is a page path, as ParseAndroidPage leaves in artistId; elsewhere it is
// an id that passes the track id check. An account that fails its check, or a host that is not
// set, gives an empty result at once.
void AccountInfo::LoadMostImportantApp(const std::string& accountId) {
  const QELSettingsData& settings = QELSettings::Settings();
  std::string url;
  if (_platform == Platform::Android && !settings.android_store_host.empty() &&
      ConstSettings::IsValidDeveloperPage(accountId)) {
    url = settings.android_store_host + "/" + accountId + "&hl=en";
  } else if (_platform != Platform::Android && !settings.ios_store_host.empty() &&
             ConstSettings::IsValidTrackId(accountId)) {
    url = settings.ios_store_host + "/us/developer/id" + accountId;
  }
  if (url.empty()) {
    Debug::Warning(QELDebug::Game, "Load Account page error: no store address for the account");
    return _result("");
  }
  CoroutineHandler::Start(Await(Download(Get(url))));
}

Routine AccountInfo::Await(Download download) {
  const auto self = shared_from_this();
  co_await download;
  if (download.Response().failure != HttpFailure::None) {
    Debug::Warning(QELDebug::Game, "Load Account page error:{}", EnumName(download.Response().failure));
    // Failure and a page without an app look the same to the caller: an empty id.
    co_return self->_result("");
  }
  // The page is a view into the download's body, which the routine's own parameter keeps alive
  // during parsing.
  self->_result(self->ParsePage(download.Response().body));
}

std::string AccountInfo::ParsePage(std::string_view page) const {
  // Cuts `head` bytes from the front and `tail` from the end. `least` is their sum in both calls,
  // so the unsigned subtraction cannot wrap; a shorter page gives empty text and thus no id.
  const auto slice = [&](size_t head, size_t tail, size_t least) -> std::string_view {
    return page.size() < least ? std::string_view() : page.substr(head, page.size() - head - tail);
  };
  std::string id;
  if (_platform == Platform::Android) {
    // Of a page of 250,000 bytes, this searches the 40,000 from byte 190,000 on.
    const std::string_view text = slice(190'000, 20'000, 210'000);
    constexpr std::string_view kLink = "<a href=\"/store/apps/details?id=";
    if (const size_t at = text.find(kLink); at != std::string_view::npos) {
      const size_t start = at + kLink.size();
      if (const size_t end = text.find('"', start); end != std::string_view::npos) id = text.substr(start, end - start);
    }
    // Covers both a link that was not found and text that is not an app id.
    return ConstSettings::IsValidAppId(id, _platform) ? id : "";
  }
  const std::string_view text = slice(15'000, 85'000, 100'000);
  const std::string prefix = QELSettings::Settings().ios_store_host + "/us/app/";
  constexpr std::string_view kTarget = "&quot;targetId&quot;:&quot;";
  // Without a host the prefix would shrink to a bare path and could match any link, so the search
  // is skipped.
  const size_t app = QELSettings::Settings().ios_store_host.empty() ? std::string_view::npos : text.find(prefix);
  // The target id is looked for after the first app link, so one that stands earlier on the page
  // is not taken.
  const size_t target = app == std::string_view::npos ? app : text.find(kTarget, app + prefix.size());
  if (target != std::string_view::npos) {
    const size_t start = target + kTarget.size();
    if (const size_t end = text.find("&quot;", start); end != std::string_view::npos)
      id = text.substr(start, end - start);
  }
  return ConstSettings::IsValidTrackId(id) ? id : "";
}

}  // namespace QEL
