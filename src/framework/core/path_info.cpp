/*
 * Builds addresses from a pattern. `GetRoot` picks the root first, and whether it is empty decides
 * the layout: local files lie under a local root and a platform folder, others under the root, a
 * platform folder and a version folder. The `PathResource` pair leaves out platform and version
 * and can shorten the root to its last folder.
 */
#include "framework/core/path_info.h"

#include "engine/app.h"
#include "engine/device/device.h"
#include "framework/core/settings.h"

namespace QEL {

using namespace engine;

namespace {

bool IsKeptLocally(Language language) {
  // `None` is never kept locally, even if the settings list it, so files without a language keep
  // their normal root.
  return language != Language::None &&
         std::ranges::count(QELSettings::Settings().localized_local_storage, language) > 0;
}

// An empty name gives no slash either, so a missing platform or version leaves no empty folder in
// the path.
std::string AsFolder(std::string_view name) { return name.empty() ? "" : std::string(name) + '/'; }

std::string NameInPaths(Language language) { return language == Language::None ? "" : ToLower(EnumName(language)); }

}  // namespace

PathInfo PathInfo::Of(std::string postfix, bool unique) {
  PathInfo path{.postfix = std::move(postfix)};
  path.SetUnique(unique);
  return path;
}

void PathInfo::Describe(Fields& fields) {
  fields.Optional("prefix", prefix);
  fields.Optional("postfix", postfix);
}

std::string PathInfo::GetRoot(Language language, bool allowLocalLanguage) const {
  if (allowLocalLanguage && IsKeptLocally(language)) return "";
  return IsUnique() ? prefix : QELSettings::Settings().global_bundle_storage_path;
}

bool PathInfo::IsHttps(Language language, bool allowLocalLanguage) const {
  return GetRoot(language, allowLocalLanguage).starts_with("https://");
}

std::string PathInfo::Path(Language language) const {
  return Path(language, GetPlatformFolderName(), QELSettings::Settings().GlobalAssetsVersionFolder());
}

std::string PathInfo::Path(Language language, std::string_view platform, std::string_view version) const {
  return Path(language, StreamingAssetsFolder(), platform, version, true);
}

std::string PathInfo::Path(Language language, std::string_view localRoot, std::string_view platform,
                           std::string_view version, bool allowLocalLanguage) const {
  const std::string root = GetRoot(language, allowLocalLanguage);
  const std::string folder =
      root.empty() ? AsFolder(localRoot) + AsFolder(platform) : root + AsFolder(platform) + AsFolder(version);
  return folder + NameInPaths(language) + postfix;
}

std::string PathInfo::GetRootForResource(Language language, bool allowLocalLanguage, bool forceLocal) const {
  // Asks with `false` to get the real root even for a language kept locally; otherwise it would be
  // empty, with no last folder to take.
  std::string root = GetRoot(language, false);
  if (!forceLocal && !(allowLocalLanguage && IsKeptLocally(language))) return root;
  if (std::ranges::count(root, '/') < 2) return root;
  // Cuts after the last slash but one: in "a/LanguageText/" the slashes are at 1 and 14, so
  // "LanguageText/" remains.
  return root.substr(root.rfind('/', root.rfind('/') - 1) + 1);
}

std::string PathInfo::PathResource(Language language, bool allowLocalLanguage, bool forceLocal) const {
  return GetRootForResource(language, allowLocalLanguage, forceLocal) + NameInPaths(language) + postfix;
}

std::string PathInfo::GetPlatformFolderName() { return GetPlatformFolderName(Device::GetPlatform()); }

std::string PathInfo::GetPlatformFolderName(Platform platform) {
  // The enum's own name would give "Ios", which differs in case from the folder.
  return (platform == Platform::Ios ? "iOS" : EnumName(platform)) + "Bundles";
}

std::string PathInfo::StreamingAssetsFolder() {
  constexpr char kFolder[] = "streaming";
  for (const std::filesystem::path& content : App::Options().content) {
    // The first content root that has the folder wins. With the error code, a path that cannot be
    // examined counts as having none instead of throwing.
    if (std::error_code ignored; std::filesystem::is_directory(content / kFolder, ignored)) return content / kFolder;
  }
  return kFolder;
}

std::string PathInfo::ToString() const { return Path(Language::None, "", "", "", true); }

}  // namespace QEL
