#pragma once

#include <string>
#include <vector>

#include "framework/core/path_info.h"

namespace QEL::AssetBundles {

/// What the main manifest is used for. These are flags.
enum class ManifestLogic {
  Disabled = 1,
  /// The languages on the server become the available ones.
  CheckLanguages = 2,
  /// Bundles are cached under their hashes, and must match them.
  CheckHashVersion = 4,
  CheckAll = 6,
};

/// Whether every flag of `valid` is set in `current`.
constexpr bool HasState(ManifestLogic current, ManifestLogic valid) {
  return (static_cast<int>(current) & static_cast<int>(valid)) == static_cast<int>(valid);
}

/// What the settings say of one bundle.
struct ManagedBundleData {
  /// The version folder that stands for the project's own.
  static constexpr char globalVersionFolder[] = "gvf";

  PathInfo path;
  std::string versionFolder = globalVersionFolder;
  int allowRestartAfterErrorAttemts = 3;
  /// The scenes that need it in memory.
  std::vector<std::string> dependentScenesArray;
  bool dependentAllScenes = false;
  /// There is one for each language.
  bool localized = false;
  /// Fetch it ahead of time, once the game has started.
  bool awakePrepare = false;
  /// Free it on the way to a scene that does not need it.
  bool unloadOnOtherScenes = false;

  void Describe(engine::Fields& fields);
};

/// The record "AssetBundlesSettings".
struct BundlesSettingsData {
  ManifestLogic manifest_state = ManifestLogic::Disabled;
  /// The days between two downloads of the main manifest; with 0 or less, every start fetches it.
  int update_manifest_delay = 7;
  bool debug_mode = false;
  /// The main manifest and the sounds wait for a network.
  bool wait_network_for_sounds = false;
  /// The root to turn to when the project's own fails.
  std::string global_bundle_storage_alernativePath;
  /// The voices come first, and the sounds that all languages share second.
  std::vector<ManagedBundleData> bundles = {
      {.path = PathInfo::Of(".locale", false), .localized = true},
      {.path = PathInfo::Of("nonlanguage.locale", false)},
  };

  void Describe(engine::Fields& fields);
};

}  // namespace QEL::AssetBundles
