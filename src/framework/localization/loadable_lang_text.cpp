/*
 * Fetches one language's table and hands it to the callback: from the resources when the
 * identifier is no valid URL, else from the cache file, else from the server. Content is parsed
 * inside a guard, so bad content becomes an empty optional and the callback still runs. What the
 * server sent is cached only once it has parsed, so a broken answer is not kept for the next run.
 */
#include "framework/localization/loadable_lang_text.h"

#include "engine/device/device.h"
#include "engine/engine.h"
#include "engine/net/download.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/folders.h"
#include "framework/core/debug.h"
#include "framework/localization/localization_manager.h"

namespace QEL::Localization {

using namespace engine;
using LocalizationManager::FileExtension;

namespace {

/// The first transition waits for the table in the dark, so a server that stalls must be given up.
constexpr float kDownloadSeconds = 20;

// Turns the answer "no table" into an exception as well, so that the guards around the callers
// treat it just like malformed content.
LocalizationText ParseOrThrow(std::string_view content, TextFormat format, Language lang) {
  std::optional<LocalizationText> table = LocalizationText::TryParse(content, format, EnumName(lang));
  if (!table) throw std::runtime_error("it is no text table");
  return std::move(*table);
}

}  // namespace

LoadableLangText::LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang)
    : LoadableObject(path.PathResource(targetLang, true, false)),
      _format(format),
      _onDone(std::move(onDone)),
      _targetLang(targetLang) {
  if (FileExtension(format).empty()) {
    Debug::Error(QELDebug::Localization, "LoadableLangText are not supported text format {}", EnumName(format));
  }
}

// Keeps the fraction of the clock's value: at 12.25 it gives 0.25, and it drops back to 0 at 13.
float LoadableLangText::Progress() const { return Repeat(Time::Now(), 1); }

Routine LoadableLangText::GetInstruction() {
  if (FileExtension(_format).empty()) co_return;
  if (!IsValidURL()) {
    _onDone(LoadFromResources(), _targetLang);
  } else if (const auto cached = LoadFromCache()) {
    _onDone(cached, _targetLang);
  } else {
    co_await LoadFromWeb();
  }
}

Routine LoadableLangText::LoadFromWeb() {
  const Download download({.url = _identifier + std::string(FileExtension(_format)), .totalSeconds = kDownloadSeconds});
  co_await download;

  std::optional<LocalizationText> table;
  if (download.Succeeded()) {
    table = Parse(download.Response().body, download.Url());
  } else {
    Debug::Error(QELDebug::Localization, "LoadableLangText: could not download {}: {}", download.Url(),
                 download.Response().error);
  }
  // The callback comes before the cache is written, so the texts are usable even when the write
  // fails. The cost is then another download next time.
  _onDone(table, _targetLang);
  if (!table) co_return;
  CatchedException::Guard("LoadableLangText: Write cache error:",
                          [&] { WriteFileAtomically(CacheFile(), download.Response().body); });
}

std::optional<LocalizationText> LoadableLangText::LoadFromResources() const {
  std::optional<LocalizationText> table;
  CatchedException::Guard("LoadableLangText: could not read resources " + _identifier + "\n", [&] {
    // A file that is not found throws nothing, so the caller just gets an empty optional.
    if (const auto file = Content().Find(_identifier, FileExtension(_format))) {
      table = ParseOrThrow(ReadWholeFile(file->path), _format, _targetLang);
    }
  });
  return table;
}

std::optional<LocalizationText> LoadableLangText::LoadFromCache() const {
  const std::filesystem::path file = CacheFile();
  // This overload reports errors through the code and does not throw. A path that cannot be
  // examined counts as no cache, and so leads to a download.
  if (std::error_code unreachable; !std::filesystem::exists(file, unreachable)) return std::nullopt;

  std::string content;
  CatchedException::Guard("LoadableLangText: Read cache error:", [&] { content = ReadWholeFile(file); });
  // A failed read leaves the content empty, and then there is nothing to parse.
  auto table = content.empty() ? std::nullopt : Parse(content, file.string());
  // A file that gave no table is deleted, and the empty answer makes GetInstruction download a
  // fresh copy in the same run.
  if (!table) CatchedException::Guard("LoadableLangText: Delete cache error:", [&] { std::filesystem::remove(file); });
  return table;
}

std::optional<LocalizationText> LoadableLangText::Parse(std::string_view content, const std::string& source) const {
  std::optional<LocalizationText> table;
  CatchedException::Guard("LoadableLangText: could not parse " + source,
                          [&] { table = ParseOrThrow(content, _format, _targetLang); });
  return table;
}

// Joins the identifier's last segment, the app's version and ".t": "Texts/French" under version
// 1.2 gives "French1.2.t". A new version thus looks for another name and downloads again. Without
// a slash, npos plus one wraps to 0 and the whole identifier is used.
std::filesystem::path LoadableLangText::CacheFile() const {
  return Folders::Cache() / cacheFolder /
         (_identifier.substr(_identifier.rfind('/') + 1) + Device::AppVersion() + ".t");
}

}  // namespace QEL::Localization
