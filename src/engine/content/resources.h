#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_files.h"
#include "engine/content/fields.h"
#include "engine/core/global.h"

// The resource store loads assets by name. A type is an asset in one of three ways:
//
//   - one file each:     static constexpr std::string_view kSuffix;  static Asset<T> Load(const ContentFile&);
//   - several to a file: static Asset<T> Find(std::string_view name);
//                        static std::vector<std::string> Names(std::string_view folder);
//   - a record with a `Describe`, read from NAME.yaml.

namespace engine {

/// Shared, read-only content. It is loaded once and freed when the last holder lets go. As a field, it is given by
/// name.
template <class T>
using Asset = std::shared_ptr<const T>;

namespace detail {

template <class T>
struct LoadedAssets {
  std::map<std::string, std::weak_ptr<const T>, std::less<>> byName;
};

template <class T>
constexpr std::string_view SuffixOf() {
  if constexpr (requires { T::kSuffix; }) {
    return T::kSuffix;
  } else {
    return ".yaml";
  }
}

template <class T>
Asset<T> ReadAsset(std::string_view name) {
  if constexpr (requires { T::Find(name); }) {
    return T::Find(name);
  } else if (const auto file = Content().Find(name, SuffixOf<T>()); !file) {
    return nullptr;
  } else if constexpr (requires { T::Load(*file); }) {
    return T::Load(*file);
  } else {
    return std::make_shared<T>(Content().Read(file->path).template As<T>());
  }
}

}  // namespace detail

namespace Resources {

/// The asset of that name, or none. A malformed one throws a `ContentError`.
template <class T>
Asset<T> Find(std::string_view name) {
  auto& loaded = Global<detail::LoadedAssets<T>>().byName;
  if (const auto known = loaded.find(name); known != loaded.end()) {
    if (Asset<T> asset = known->second.lock()) return asset;
  }
  Asset<T> asset = detail::ReadAsset<T>(name);
  if (asset) loaded[std::string(name)] = asset;
  return asset;
}

/// The asset of that name. Throws when there is none.
template <class T>
Asset<T> Load(std::string_view name) {
  if (Asset<T> asset = Find<T>(name)) return asset;
  throw std::runtime_error(fmt::format("there is no {} named '{}'", TypeName(typeid(T)), name));
}

/// The sorted names of the assets in a folder and below it.
template <class T>
std::vector<std::string> Names(std::string_view folder) {
  if constexpr (requires { T::Names(folder); }) {
    return T::Names(folder);
  } else {
    std::vector<std::string> names;
    for (const ContentFile& file : Content().List(folder, detail::SuffixOf<T>())) names.push_back(file.name);
    return names;
  }
}

/// Every asset in a folder and below it.
template <class T>
std::vector<Asset<T>> LoadAll(std::string_view folder) {
  std::vector<Asset<T>> assets;
  for (const std::string& name : Names<T>(folder)) assets.push_back(Load<T>(name));
  return assets;
}

}  // namespace Resources

template <class T>
struct Codec<Asset<T>> {
  static void Read(const Data& data, Asset<T>& asset) {
    asset = data.Blame([&] { return Resources::Load<T>(data.Text()); });
  }
};

}  // namespace engine
