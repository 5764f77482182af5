#pragma once

#include <string>

/// The second root of the bundles. Once any loader has turned to it, all use it until the game ends.
namespace QEL::AssetBundles::AlternativeServer {

/// Whether there is one that is not yet in use.
bool CanSwitch();
void UseAlternativeServer();
/// Where to ask for a bundle now.
std::string AddressFor(std::string bundleUrl);

}  // namespace QEL::AssetBundles::AlternativeServer
