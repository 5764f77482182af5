#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/app_options.h"
#include "engine/core/callback.h"

/// The one place where the framework asks about a development editor. There is none: the game always runs as built,
/// so every answer is the built game's, and the framework's editor-only branches are never taken.
namespace QEL::Utility::EditorBridge {

constexpr bool isEditor() { return false; }
constexpr bool isPlaying() { return true; }
constexpr bool GetBoolEditorPrefs(std::string_view /*key*/, bool defValue) { return defValue; }
/// False: nothing is scheduled, and the caller runs the action its own way.
inline bool DelayCallIfNotPlaying(const engine::Action& /*action*/) { return false; }
inline bool StartCoroutineIfNotPlaying(const engine::Action& /*routine*/) { return false; }
constexpr bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/,
                             std::string_view /*cancel*/) {
  return false;
}
template <class Asset>
void SaveAsset(const Asset& /*asset*/, std::string_view /*path*/) {}
template <class Asset>
std::shared_ptr<Asset> LoadAssetAtPathOrFindType(std::string_view /*path*/) {
  return nullptr;
}
template <class Asset>
std::shared_ptr<Asset> TryReplaceScriptLinkInAsset(std::string_view /*path*/, std::string_view /*scriptInfo*/) {
  return nullptr;
}

/// The platform that the game runs on.
engine::Platform GetTargetPlatform();
/// This game's identifier, whatever the platform asked for.
std::string GetApplicationBundle(engine::Platform platform);

}  // namespace QEL::Utility::EditorBridge
