/*
 * Builds pictures from atlas entries or from raw pixels, and works out how their fractions map to
 * the texture and which parts hide what lies behind. It also keeps one global table of baked
 * copies by the original's name, guarded by a mutex. AddTwin fills the table, Twins reads it, and
 * MayHaveTwins remembers its last answer to spare most lookups.
 */
#include "engine/render/picture.h"

#include <atomic>
#include <map>
#include <mutex>

#include "engine/core/global.h"
#include "engine/render/atlas.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// The copies of pictures that other files baked, by the original's name. Atlases load on other threads too.
struct Copies {
  std::mutex mutex;
  // Weak pointers, so that the table keeps no picture alive.
  std::map<std::string, std::vector<std::weak_ptr<const Picture>>, std::less<>> byOriginal;
  /// Counts the copies made, from 1, so that what a picture learnt of them can be known to be out of date.
  std::atomic<uint64_t> made = 1;
};

}  // namespace

void Picture::AddTwin(const std::shared_ptr<const Picture>& twin) {
  auto& twins = Global<Copies>();
  const std::scoped_lock lock(twins.mutex);
  auto& copies = twins.byOriginal[twin->_definition.twinOf];
  std::erase_if(copies, [](const auto& copy) { return copy.expired(); });
  copies.push_back(twin);
  // Raised after the copy is in the table, so that whoever sees the new count also finds the copy
  // there.
  twins.made.fetch_add(1, std::memory_order_release);
}

bool Picture::MayHaveTwins() const {
  auto& twins = Global<Copies>();
  // Read before the lock is taken: a copy added in between leaves an older count stored here, and
  // the next call simply looks again. `made` starts at 1 and `_twinsCounted` at 0, so the first
  // call does look.
  const uint64_t made = twins.made.load(std::memory_order_acquire);
  if (_twinsCounted == made) return _mayHaveTwins;
  const std::scoped_lock lock(twins.mutex);
  _mayHaveTwins = twins.byOriginal.contains(Name());
  _twinsCounted = made;
  return _mayHaveTwins;
}

std::vector<std::shared_ptr<const Picture>> Picture::Twins() const {
  auto& twins = Global<Copies>();
  const std::scoped_lock lock(twins.mutex);
  std::vector<std::shared_ptr<const Picture>> found;
  if (const auto copies = twins.byOriginal.find(Name()); copies != twins.byOriginal.end()) {
    for (const auto& copy : copies->second) {
      if (auto twin = copy.lock()) found.push_back(std::move(twin));
    }
  }
  return found;
}

Picture::Picture(Definition definition) : _definition(std::move(definition)) {
  const Rect& area = _definition.area;
  const Vec2 whole = GetTexture()->Size();
  // Pictures count from the bottom left and textures from the top left, hence the negative height.
  // In a texture of 100 by 100, an area from (10, 20) to (30, 60) gives origin (0.1, 0.6) and span
  // (0.2, -0.4), so the picture's top left maps to (0.1, 0.2).
  _textureOrigin = Vec2(area.min.x, area.max.y) / whole;
  _textureSpan = area.Size() * Vec2(1, -1) / whole;
  if (_definition.opaque) _definition.core = {Vec2(0), Vec2(1)};
  const auto any = [](const Rect& core) { return core.min.x < core.max.x && core.min.y < core.max.y; };
  if (any(_definition.core)) _cores.push_back(_definition.core);
  // An opaque picture's core is already all of it, so smaller ones would add nothing.
  if (!_definition.opaque) std::ranges::copy_if(_definition.moreCores, std::back_inserter(_cores), any);
}

Asset<Picture> Picture::Find(std::string_view name) {
  // The last slash parts file from id: "props/toys/ball" is "ball" in "props/toys". A name without
  // a slash, an unknown file and an unknown id all give null.
  const size_t slash = name.rfind('/');
  if (slash == name.npos) return nullptr;
  const Asset<Atlas> atlas = Resources::Find<Atlas>(name.substr(0, slash));
  const Definition* found = atlas ? atlas->Find(name.substr(slash + 1)) : nullptr;
  if (!found) return nullptr;
  Definition definition = *found;
  definition.atlas = atlas;
  return std::make_shared<Picture>(std::move(definition));
}

std::vector<std::string> Picture::Names(std::string_view folder) {
  if (folder.ends_with('/')) folder.remove_suffix(1);
  std::vector<ContentFile> files = Content().List(folder, Atlas::kSuffix);
  // A file of pictures is a folder too.
  if (const auto file = Content().Find(folder, Atlas::kSuffix)) files.push_back(*file);

  std::vector<std::string> names;
  for (const ContentFile& file : files) {
    // Files with this suffix are passed over, so their ids are not listed under that name.
    if (file.name.ends_with(Atlas::kSmall)) continue;
    for (const std::string& id : Atlas::Ids(file)) names.push_back(file.name + "/" + id);
  }
  std::ranges::sort(names);
  return names;
}

std::shared_ptr<Picture> Picture::FromPixels(Pixels pixels, float pixelsPerUnit, Vec2 pivot) {
  const auto texture = Texture::FromPixels(std::move(pixels));
  const Vec2 size = texture->Size() / pixelsPerUnit;
  // The bounds put the pivot at zero: 200 by 100 pixels at 100 a unit, with a pivot of 0.5, reach
  // from (-1, -0.5) to (1, 0.5).
  return std::make_shared<Picture>(Definition{
      .texture = texture, .area = {Vec2(0), texture->Size()}, .bounds = {-pivot * size, (1.f - pivot) * size}});
}

std::shared_ptr<Picture> Picture::FromBytes(std::string_view bytes, std::string_view source) {
  return FromPixels(Pixels::Decode(bytes, source));
}

Pixels Picture::Update(Pixels pixels, bool opaque) {
  Pixels old = GetTexture()->Replace(std::move(pixels), opaque);
  // The bounds stay, so pixels of another size are drawn just as large. The texture mapping stays
  // too, which holds for a picture that fills its texture, as one from FromPixels does.
  _definition.area = {Vec2(0), GetTexture()->Size()};
  return old;
}

// Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole name comes back.
std::string_view Picture::ShortName() const { return std::string_view(Name()).substr(Name().rfind('/') + 1); }

Pixels Picture::ReadPixels() const { return GetTexture()->Read(_definition.area); }

}  // namespace engine
