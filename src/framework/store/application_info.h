#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app_options.h"
#include "engine/core/callback.h"
#include "engine/net/download.h"

namespace QEL {

/// An app as the public stores describe it. The field names are the keys of its JSON form.
struct ApplicationInfo {
  std::string artworkUrl100;
  std::vector<std::string> ipadScreenshotUrls;
  std::string trackName;
  std::string description;
  std::string trackId;
  std::string artistId;
  std::string version;
  std::string bundleId;

  /// The first screenshot, the store's promotional picture.
  std::string ImageURL() const { return ipadScreenshotUrls.empty() ? "" : ipadScreenshotUrls.front(); }

  /// Reads the JSON form; none when it is not a JSON object.
  static std::optional<ApplicationInfo> FromJson(std::string_view text);
  std::string ToJson() const;

  /// This app's record: from the cache, else as shipped for the platform. Loaded once.
  static const std::optional<ApplicationInfo>& GetCurrent();
  static std::optional<ApplicationInfo> GetCurrentFromResources(engine::Platform platform);
  /// Refreshes this app's record from its store page at most every 2 days, unless `force`d. One refresh at a time.
  static void UpdateCurrent(engine::Callback<const std::optional<ApplicationInfo>&> result, bool force = false);
};

using InfoListener = engine::Callback<const std::optional<ApplicationInfo>&>;

/// A description cut to 95 characters and "..." when longer than 100.
std::string ShortDescription(std::string_view text);

/// Fetches one app's record: the Android store's details page, or the iOS lookup service.
class ApplicationInfoLoader : public std::enable_shared_from_this<ApplicationInfoLoader> {
 public:
  ApplicationInfoLoader(engine::Platform platform, InfoListener result);

  static std::string GetAndroidAppInfoURL(std::string_view appId, std::string_view lang);
  static std::string GetiOSAppInfoURL(std::string_view bundleId, std::string_view country);
  static std::string GetiOSAppInfoURLByiTunesId(std::string_view trackId, std::string_view country);
  /// The store's code for a language (`Language` name): a country on iOS, a language elsewhere.
  static std::string GetLanguageISO2(std::string_view language, engine::Platform platform);

  void AddListener(InfoListener listener) { _onLoaded.push_back(std::move(listener)); }
  /// Starts the request. An address that is empty (no host set) answers none.
  void LoadAppInfo(const std::string& url);

  /// Picks the record out of an Android details page; none when its icon is not found.
  std::optional<ApplicationInfo> ParseAndroidPage(std::string_view data);
  /// The first record of a lookup answer; none when the answer is not the JSON it should be.
  static std::optional<ApplicationInfo> ParseiOSPage(std::string_view data);

  /// Callers may preset the ids of the app asked for.
  ApplicationInfo info;

 private:
  engine::Routine Await(engine::Download download);
  void Answer(const std::optional<ApplicationInfo>& record);

  engine::Platform _platform;
  std::vector<InfoListener> _onLoaded;
};

/// Reads a developer's store page for the id of the first app on it.
class AccountInfo : public std::enable_shared_from_this<AccountInfo> {
 public:
  AccountInfo(engine::Platform platform, engine::Callback<const std::string&> result);
  void LoadMostImportantApp(const std::string& accountId);
  /// The id of the first listed app; empty when there is none.
  std::string ParsePage(std::string_view page) const;

 private:
  engine::Routine Await(engine::Download download);

  engine::Platform _platform;
  engine::Callback<const std::string&> _result;
};

}  // namespace QEL
