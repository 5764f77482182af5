/*
 * Appends analytics events to a local file, and serves remote values from a map filled by a cache
 * file or an HTTPS download. Both sources pass through Activate, which swaps the map only once the
 * whole text has parsed as a JSON object. The cache is written only after a download has been
 * activated, so a bad reply never replaces it.
 */
#include "engine/services/file_services.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/net/download.h"
#include "engine/storage/atomic_file.h"

namespace engine {

using nlohmann::json;

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  json fields = json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    // Numbers stay JSON numbers and strings stay strings. A name given twice keeps its last value.
    std::visit([&](const auto& value) { fields[parameter.name] = value; }, parameter.value);
  }
  const std::string line = json{{"event", name}, {"parameters", fields}}.dump() + "\n";
  const std::lock_guard lock(_mutex);
  std::error_code error;
  std::filesystem::create_directories(_file.parent_path(), error);
  std::ofstream out(_file, std::ios::app | std::ios::binary);
  out << line;
  if (!out) Log::Warning("The analytics file {} cannot be written", _file.string());
}

HttpsRemoteValues::HttpsRemoteValues(std::string url, std::filesystem::path cache)
    : _url(std::move(url)), _cache(std::move(cache)) {}

bool HttpsRemoteValues::Activate(const std::string& text) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object.
  const json object = json::parse(text, nullptr, false);
  if (!object.is_object()) return false;
  std::map<std::string, std::string> values;
  // Strings are kept without quotes and the rest as JSON text, so 5 and "5" both become the text
  // 5, which GetInt can read.
  for (const auto& [key, value] : object.items())
    values[key] = value.is_string() ? value.get<std::string>() : value.dump();
  _values = std::move(values);
  return true;
}

void HttpsRemoteValues::ActivateStored(Action done) {
  std::error_code error;
  if (std::filesystem::exists(_cache, error)) {
    try {
      if (!Activate(ReadWholeFile(_cache))) Log::Warning("The stored remote values are not a JSON object");
    } catch (const std::exception& failure) {
      Log::Warning("The stored remote values cannot be read: {}", failure.what());
    }
  }
  CallOnMainThread(std::move(done));
}

void HttpsRemoteValues::FetchAndActivate(Action done) {
  if (!_url.starts_with("https://")) {
    Log::Warning("Remote values are fetched over https only");
    return CallOnMainThread(std::move(done));
  }
  // The lambda captures nothing: a coroutine keeps its parameters in its frame, while captures
  // would die with the temporary lambda.
  StartRoutine(*_lifetime, [](HttpsRemoteValues* self, Download download, Action then) -> Routine {
    co_await download;
    if (download.Succeeded() && self->Activate(download.Response().body)) {
      try {
        WriteFileAtomically(self->_cache, download.Response().body);
      } catch (const std::exception& failure) {
        // The fetched values are already in use, so only the next run misses them.
        Log::Warning("The remote values cannot be kept: {}", failure.what());
      }
      self->onUpdated.Raise();
    } else {
      Log::Warning("Remote values could not be fetched from {}", self->_url);
    }
    then();
  }(this, Download({.url = _url}), std::move(done)));
}

std::optional<std::string> HttpsRemoteValues::Find(const std::string& key) const {
  const auto found = _values.find(key);
  return found == _values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace engine
