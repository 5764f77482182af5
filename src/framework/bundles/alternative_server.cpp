/*
 * Keeps one global flag that says whether bundle addresses point at the second root, and rewrites
 * them accordingly. A loader asks CanSwitch, then calls UseAlternativeServer, and addresses passed
 * through AddressFor afterwards change.
 */
#include "framework/bundles/alternative_server.h"

#include "framework/bundles/bundles_manager.h"
#include "framework/core/debug.h"
#include "framework/core/settings.h"

namespace QEL::AssetBundles::AlternativeServer {

using namespace engine;

namespace {

struct Choice {
  bool isUsingAlternativeServer = false;
};

const std::string& MainRoot() { return QELSettings::Settings().global_bundle_storage_path; }

std::string AlternativeRoot() {
  const BundlesSettingsData* settings = BundlesManager::Settings();
  return settings ? settings->global_bundle_storage_alernativePath : "";
}

}  // namespace

bool CanSwitch() {
  return !Global<Choice>().isUsingAlternativeServer && !MainRoot().empty() && !AlternativeRoot().empty();
}

void UseAlternativeServer() {
  Global<Choice>().isUsingAlternativeServer = true;
  Debug::Error(QELDebug::AssetBundles, "Change server from: {} to: {}", MainRoot(), AlternativeRoot());
}

// With the roots "main/" and "alt/", "main/ui" becomes "alt/ui" after the switch. An address that
// does not begin with the main root comes back unchanged.
std::string AddressFor(std::string bundleUrl) {
  if (Global<Choice>().isUsingAlternativeServer && bundleUrl.starts_with(MainRoot())) {
    bundleUrl.replace(0, MainRoot().size(), AlternativeRoot());
  }
  return bundleUrl;
}

}  // namespace QEL::AssetBundles::AlternativeServer
