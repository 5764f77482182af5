#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/owner.h"
#include "engine/services/analytics.h"
#include "engine/services/remote_values.h"

// Back ends for a build without an analytics vendor: events go to a file, and remote values come from an address of
// our own.

namespace engine {

/// Appends each event to a file as one JSON object a line: {"event": NAME, "parameters": {...}}.
class JsonLinesAnalytics final : public Analytics {
 public:
  explicit JsonLinesAnalytics(std::filesystem::path file) : _file(std::move(file)) {}
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  std::filesystem::path _file;
  std::mutex _mutex;
};

/// Remote values from a JSON object at an HTTPS address. Each fetch is kept in the cache, so that the next run starts
/// from it; a failed fetch keeps the values in use.
class HttpsRemoteValues final : public RemoteValues {
 public:
  HttpsRemoteValues(std::string url, std::filesystem::path cache);

  void ActivateStored(Action done) override;
  void FetchAndActivate(Action done) override;
  std::optional<std::string> Find(const std::string& key) const override;

 private:
  /// Takes the object's values; false when the text is not a JSON object.
  bool Activate(const std::string& text);

  std::string _url;
  std::filesystem::path _cache;
  std::map<std::string, std::string> _values;
  std::shared_ptr<Owner> _lifetime = std::make_shared<Owner>();
};

}  // namespace engine
