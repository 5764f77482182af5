#pragma once

// Each reader of bytes from outside, called as the game calls it. A refusal is sound; a crash, a leak or a value that
// does not survive its way round is not. The fuzzers feed them, and the tests feed them every input that the fuzzers
// once found to break one (tests/fixtures/fuzz/READER).

#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound_decoder.h"
#include "engine/content/content_files.h"
#include "engine/storage/folders.h"
#include "engine/storage/save_file.h"
#include "engine/storage/sha256.h"
#include "framework/bundles/asset_bundle.h"
#include "framework/bundles/main_manifest.h"
#include "framework/localization/localization_text.h"
#include "framework/store/application_info.h"

namespace fuzz {

/// The content settings of a build that fetches its voices, as the guide to bundles has them, and knows the stores'
/// hosts: only such a build reads bundles, the main manifest and store pages. An earlier content folder with these
/// hides the game's own.
inline const std::pair<const char*, const char*> kBundleStorageSettings[] = {
    {"ProjectSettings.yaml",
     "first_scene_name: MainMenu\navailable_languages: [English, Russian]\nlocale_text_format: JsonSingleRoot\n"
     "localized_text_path: {prefix: LanguageText/Text}\nasset_bundle_storage_enabled: true\n"
     "global_bundle_storage_path: https://example.org/nombo/\n"
     "android_store_host: https://play.example.org\nios_store_host: https://apps.example.org\n"},
    {"AssetBundlesSettings.yaml", "manifest_state: CheckAll\n"},
};

/// The player's save as it lies on the disk: as it is, and with a checksum that fits, so that its lines are read too.
/// What is read must be written back the same.
inline bool ReadSave(std::string_view bytes) {
  const std::filesystem::path folder = engine::Folders::Data() / "fuzzed";
  const auto read = [&](std::string_view file) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "preferences", std::ios::binary) << file;
    return engine::SaveFile(folder / "preferences").Read();
  };
  const auto written = [&](const engine::SavedValues& values) {
    engine::SaveFile(folder / "written").Write(values);
    return engine::ReadWholeFile(folder / "written");
  };
  read(bytes);
  const std::string lines(bytes.substr(0, bytes.rfind("sha256 ")));
  const std::string once = written(read(lines + "sha256 " + engine::Sha256(lines) + "\n"));
  return written(read(once)) == once;
}

/// A language's text table as a download or the cache gives it, in each of its stored forms.
inline bool ReadTextTable(std::string_view content) {
  using QEL::TextFormat;
  for (const TextFormat format : {TextFormat::JsonSingleRoot, TextFormat::XmlSingleRoot, TextFormat::Obsolete}) {
    try {
      if (const auto table = QEL::Localization::LocalizationText::TryParse(content, format, "English")) {
        for (const auto& entry : table->data) table->Get(entry.key, "-");
      }
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
      // refused: the game logs it and takes its main language
    }
  }
  return true;
}

/// Opens a bundle and reads every asset in it as the game would; a refusal answers none.
inline engine::Asset<QEL::AssetBundles::AssetBundleManifest> OpenBundle(std::string_view address,
                                                                        std::string_view archive) {
  using namespace QEL::AssetBundles;
  try {
    const engine::Asset<AssetBundle> bundle = AssetBundle::Open(address, archive);
    for (const auto& clip : bundle->LoadAllClips()) {
      engine::SoundDecoder decoder(clip);
      std::vector<engine::StereoSample> samples(4096);
      while (decoder.Read(samples) == samples.size()) {
      }
    }
    bundle->LoadAsset<engine::Picture>("picture");
    return bundle->LoadAsset<AssetBundleManifest>(kManifestFile);
  } catch (const std::exception&) {
    return nullptr;  // refused: the game logs it, caches nothing and asks again later
  }
}

/// A content bundle as the server or the cache gives it. The same bytes are also read as a clip and a picture in a
/// bundle packed well, so that what lies inside is reached whatever a mutation does to the archive around it.
inline bool ReadBundle(std::string_view bytes) {
  constexpr std::string_view kAddress = "https://example.org/nombo/DesktopBundles/7/toys";
  OpenBundle(kAddress, bytes);
  if (!bytes.starts_with("PK")) {
    OpenBundle(kAddress, QEL::AssetBundles::PackBundle(
                             {{"voice/clip.opus", std::string(bytes)}, {"picture.webp", std::string(bytes)}}));
  }
  return true;
}

/// The main manifest as the server or the cache gives it, and its list alone in a bundle packed well; the game asks
/// it for the languages and hashes of the bundles.
inline bool ReadManifest(std::string_view bytes) {
  using namespace QEL::AssetBundles;
  constexpr std::string_view kAddress = "https://example.org/nombo/DesktopBundles/7/DesktopBundles";
  const auto ask = [](const engine::Asset<AssetBundleManifest>& manifest) {
    std::vector<std::string> others;
    MainManifest::GetAvailableInManifes(manifest, &others);
    if (!manifest) return;
    for (const std::string& name : manifest->BundleNames()) manifest->HashOf(name);
  };
  ask(OpenBundle(kAddress, bytes));
  if (!bytes.starts_with("PK")) ask(OpenBundle(kAddress, PackBundle({{kManifestFile, std::string(bytes)}})));
  return true;
}

/// An app's page as the stores serve it: the Android details page, the iOS lookup answer and a developer's page on
/// each; and the record as the cache or the shipped resource holds it. A record must go to the cache and come back.
inline bool ReadStorePage(std::string_view page) {
  using engine::Platform;
  // Of a long page, the readers look only at the part where a real page has what they want, so the input goes there.
  const auto deep = [page](size_t before, size_t after) -> std::string_view {
    static std::string padded;  // which keeps its memory, as a fresh megabyte each time would be slow
    return padded.assign(before, ' ').append(page).append(after, ' ');
  };
  std::vector<std::optional<QEL::ApplicationInfo>> records{
      QEL::ApplicationInfoLoader(Platform::Android, {}).ParseAndroidPage(page),
      QEL::ApplicationInfoLoader(Platform::Android, {}).ParseAndroidPage(deep(350'000, 50'000)),
      QEL::ApplicationInfoLoader::ParseiOSPage(page), QEL::ApplicationInfo::FromJson(page)};
  QEL::AccountInfo(Platform::Android, {}).ParsePage(deep(190'000, 20'000));
  QEL::AccountInfo(Platform::Ios, {}).ParsePage(deep(15'000, 85'000));
  for (const auto& record : records) {
    if (!record) continue;
    const std::string cached = record->ToJson();
    if (QEL::ApplicationInfo::FromJson(cached)->ToJson() != cached) return false;
  }
  return true;
}

}  // namespace fuzz
