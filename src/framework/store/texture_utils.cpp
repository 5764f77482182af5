/*
 * Turns cached image files into pictures and writes new ones, with every path taken from
 * ConstSettings::GetStorageIconPath. Decoding and file errors end as a null picture or false and
 * do not reach the caller as exceptions.
 */
#include "framework/store/texture_utils.h"

#include "engine/content/content_files.h"
#include "framework/core/debug.h"
#include "framework/store/const_settings.h"

namespace QEL::Texture2DUtils {

using namespace engine;

std::shared_ptr<Picture> Create(std::string_view bytes) {
  try {
    return Picture::FromBytes(bytes, "a promotional icon");
  } catch (const std::exception&) {
    return nullptr;
  }
}

bool TryLoad(const std::filesystem::path& path, std::shared_ptr<Picture>& picture) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return false;
  // Two things can go wrong: the read may throw, which the guard reports, or the bytes may not
  // decode, which leaves a null picture. In the second case the caller's earlier picture has
  // already been replaced.
  return Debug::Guard(QELDebug::Game, "Read texture", [&] { picture = Create(ReadWholeFile(path)); }) &&
         picture != nullptr;
}

bool TryLoadSprite(const std::filesystem::path& path, std::shared_ptr<Picture>& picture) {
  std::error_code error;
  // Checked here as well as in TryLoad, so that a file that was never cached is not logged and
  // deleted as a corrupted one.
  if (!std::filesystem::exists(path, error)) return false;
  if (TryLoad(path, picture)) return true;
  Debug::Error(QELDebug::Game, "Can't read content at {}", path.string());
  Debug::Guard(QELDebug::Game, "Delete corrupted cache", [&] { std::filesystem::remove(path); });
  return false;
}

void CacheLikeIconFor(std::string_view alias, const Pixels& icon) {
  const auto path = ConstSettings::GetStorageIconPath(alias);
  // An alias that gives no path is passed over silently, and nothing is saved.
  if (path) Debug::Guard(QELDebug::Game, "Save Icon.", [&] { icon.SavePng(*path); });
}

bool TryLoadIconFor(std::string_view alias, std::shared_ptr<Picture>& picture) {
  const auto path = ConstSettings::GetStorageIconPath(alias);
  return path && TryLoadSprite(*path, picture);
}

}  // namespace QEL::Texture2DUtils
