#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app.h"
#include "engine/content/built_in_content.h"
#include "engine/registry.h"
#include "framework/module.h"
#include "readers.h"

namespace fuzz {

/// Starts the headless app that the readers live in for the whole run, with the game's own content and bundle storage
/// switched on. What it saves and caches goes to a folder in memory, which is removed at the end.
inline void StartApp() {
  static std::string folder = "/dev/shm/nombo-fuzz-XXXXXX";
  if (!mkdtemp(folder.data())) std::abort();
  std::atexit([] { std::filesystem::remove_all(folder); });
  std::vector<std::filesystem::path> content = engine::BuiltInContent();
  content.insert(content.begin(), std::filesystem::path(folder) / "content");
  std::filesystem::create_directories(content.front());
  for (const auto& [file, text] : kBundleStorageSettings) std::ofstream(content.front() / file) << text;
  engine::Registry registry;
  engine::Register(registry);
  QEL::Register(registry);
  static const auto* app = new engine::App({.content = content, .dataFolder = folder}, std::move(registry));
  (void)app;
}

}  // namespace fuzz
