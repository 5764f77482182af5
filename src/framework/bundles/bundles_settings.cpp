/*
 * Ties the fields of the bundle settings to their names in the stored record. The strings must
 * match the record letter for letter, so renaming a field in the code must leave its string alone.
 */
#include "framework/bundles/bundles_settings.h"

namespace QEL::AssetBundles {

using namespace engine;

void ManagedBundleData::Describe(Fields& fields) {
  // An entry without a path has no address to load from, while the other fields can fall back on
  // their initial values.
  fields.Required("path", path);
  fields.Optional("versionFolder", versionFolder);
  fields.Optional("allowRestartAfterErrorAttemts", allowRestartAfterErrorAttemts);
  fields.Optional("dependentScenesArray", dependentScenesArray);
  fields.Optional("dependentAllScenes", dependentAllScenes);
  fields.Optional("localized", localized);
  fields.Optional("awakePrepare", awakePrepare);
  fields.Optional("unloadOnOtherScenes", unloadOnOtherScenes);
}

void BundlesSettingsData::Describe(Fields& fields) {
  fields.Optional("manifest_state", manifest_state);
  fields.Optional("update_manifest_delay", update_manifest_delay);
  fields.Optional("debug_mode", debug_mode);
  fields.Optional("wait_network_for_sounds", wait_network_for_sounds);
  fields.Optional("global_bundle_storage_alernativePath", global_bundle_storage_alernativePath);
  fields.Optional("bundles", bundles);
}

}  // namespace QEL::AssetBundles
