#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/picture.h"
#include "engine/render/pixels.h"

/// Promotional icons kept as image files beside the save.
namespace QEL::Texture2DUtils {

/// The picture of a PNG, JPEG or WebP file's bytes; none when they are not one.
std::shared_ptr<engine::Picture> Create(std::string_view bytes);
/// False for a missing or unreadable file.
bool TryLoad(const std::filesystem::path& path, std::shared_ptr<engine::Picture>& picture);
/// The same, and a file that is there but unreadable is deleted, so that the next try fetches it anew.
bool TryLoadSprite(const std::filesystem::path& path, std::shared_ptr<engine::Picture>& picture);
void CacheLikeIconFor(std::string_view alias, const engine::Pixels& icon);
bool TryLoadIconFor(std::string_view alias, std::shared_ptr<engine::Picture>& picture);

}  // namespace QEL::Texture2DUtils
