#pragma once

#include <string>
#include <string_view>

/// The player's stored values, by case-sensitive key. Keys and texts may hold any bytes.
/// A key has one value: asking for it as another type gives the fallback.
namespace engine::Preferences {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes what has changed to the disk, without holding up a live frame. This also happens when the app goes into the
/// background and when it ends. A failure is logged, and the next save tries again.
void Save();

}  // namespace engine::Preferences
