#pragma once

#include <filesystem>

#include "engine/core/callback.h"
#include "framework/core/path_info.h"
#include "framework/localization/localization_text.h"
#include "framework/scenes/loadable_object.h"

namespace QEL::Localization {

/// Fetches one language's text table: from the resources, or from the web through a cache for each version of the app.
class LoadableLangText final : public LoadableObject {
 public:
  /// Gets the table, or none after a failure.
  using LoadResult = engine::Callback<const std::optional<LocalizationText>&, Language>;

  static constexpr std::string_view cacheFolder = "CachedText";

  /// With a format other than JSON or XML it logs an error, and will never call back.
  LoadableLangText(const PathInfo& path, TextFormat format, LoadResult onDone, Language targetLang);

  /// There is nothing to measure, so it runs round and round.
  float Progress() const override;

 private:
  engine::Routine GetInstruction() override;
  engine::Routine LoadFromWeb();
  std::optional<LocalizationText> LoadFromResources() const;
  std::optional<LocalizationText> LoadFromCache() const;
  /// Logs why, when the content is no table.
  std::optional<LocalizationText> Parse(std::string_view content, const std::string& source) const;
  std::filesystem::path CacheFile() const;

  TextFormat _format;
  LoadResult _onDone;
  Language _targetLang;
};

}  // namespace QEL::Localization
