/*
 * The constructor of one global object settles where the data and cache folders lie, and both
 * accessors hand out references into it. A folder named in the options wins; without one, a
 * headless run gets a fresh scratch folder, removed again by the destructor, and other runs get
 * per-user folders.
 */
#include "engine/storage/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/app.h"
#include "engine/core/global.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kGameFolder = "nombo";

fs::path HomeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

fs::path UserFolder(const char* variable, std::string_view underHome) {
  const char* value = std::getenv(variable);
  // A relative value counts as unset. With HOME at /home/me and no valid variable, the data folder
  // is /home/me/.local/share/nombo.
  const bool valid = value && fs::path(value).is_absolute();
  return (valid ? fs::path(value) : HomeFolder() / underHome) / kGameFolder;
}

fs::path MakeScratchFolder() {
  // `mkdtemp` writes the chosen name over the X's, so it needs a string of its own to change.
  std::string folder = fs::temp_directory_path() / "nombo-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + folder);
  return folder;
}

struct GameFolders {
  fs::path data = App::Options().dataFolder;
  fs::path cache;
  // `data` is declared earlier and so already holds the option here. The constructor then fills
  // `data`, and this flag still tells the destructor whether the folder is its own to delete.
  bool isScratch = data.empty() && App::Options().mode == RunMode::Headless;

  GameFolders() {
    if (isScratch) data = MakeScratchFolder();
    if (data.empty()) {
      data = UserFolder("XDG_DATA_HOME", ".local/share");
      cache = UserFolder("XDG_CACHE_HOME", ".cache");
    } else {
      cache = data / "cache";
    }
  }

  ~GameFolders() {
    std::error_code ignored;
    if (isScratch) fs::remove_all(data, ignored);
  }
};

}  // namespace

const fs::path& Folders::Data() { return Global<GameFolders>().data; }

const fs::path& Folders::Cache() { return Global<GameFolders>().cache; }

}  // namespace engine
