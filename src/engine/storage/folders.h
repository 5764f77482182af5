#pragma once

#include <filesystem>

/// Where the game keeps its files: under the XDG folders, or under `AppOptions::dataFolder` when that is given.
/// A headless app without one gets scratch folders that go with it. Writing a file makes the folders that it needs.
namespace engine::Folders {

/// For what the player would miss.
const std::filesystem::path& Data();
/// For what can be fetched or made again.
const std::filesystem::path& Cache();

}  // namespace engine::Folders
