#pragma once

#include <string>
#include <string_view>

#include "engine/app_options.h"
#include "engine/content/fields.h"
#include "framework/core/language.h"

namespace QEL {

/// The pattern of an address: root, platform folder, version folder, language, postfix.
struct PathInfo {
  /// The prefix that stands for the settings' `global_bundle_storage_path`.
  static constexpr std::string_view main_project_folder = "main";
  /// The assets' version that means "no version folder".
  static constexpr unsigned without_version_folder = 0xffffffff;

  /// A root with its closing slash, "main", or empty for the files that come with the game.
  std::string prefix;
  /// The file's name, or what follows the language in it.
  std::string postfix;

  /// A pattern without a root when `unique`, else one on the main server.
  static PathInfo Of(std::string postfix, bool unique);
  void Describe(engine::Fields& fields);

  /// Whether it lies anywhere but on the main server.
  bool IsUnique() const { return prefix != main_project_folder; }
  void SetUnique(bool unique) { prefix = unique ? "" : main_project_folder; }

  /// The root; empty when there is none, or when the language is kept locally and that is allowed.
  std::string GetRoot(Language language, bool allowLocalLanguage) const;
  bool IsHttps(Language language, bool allowLocalLanguage) const;
  bool IsLocal(Language language, bool allowLocalLanguage) const { return !IsHttps(language, allowLocalLanguage); }

  /// The address for this platform and the settings' version. Without a root it is a file that came with the game.
  std::string Path(Language language) const;
  std::string Path(Language language, std::string_view platform, std::string_view version) const;
  std::string Path(Language language, std::string_view localRoot, std::string_view platform, std::string_view version,
                   bool allowLocalLanguage) const;

  /// The root, of which only the last folder is left for what is kept locally.
  std::string GetRootForResource(Language language, bool allowLocalLanguage, bool forceLocal) const;
  /// That root, the language and the postfix: "LanguageText/Textrussian".
  std::string PathResource(Language language, bool allowLocalLanguage, bool forceLocal) const;

  /// "AndroidBundles" and the like.
  static std::string GetPlatformFolderName();
  static std::string GetPlatformFolderName(engine::Platform platform);

  /// Where the bundles that come with the game lie: "streaming" in the content.
  static std::string StreamingAssetsFolder();

  /// The root and the postfix.
  std::string ToString() const;
  bool operator==(const PathInfo&) const = default;
};

}  // namespace QEL
