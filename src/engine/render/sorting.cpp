/*
 * Turns the names of sorting layers into numbers that compare in drawing order. The names are held
 * once, in a shared `Layers`, and an id is a name's place in that list less the place of
 * "Default", so that a default-constructed layer, with id 0, is "Default".
 */
#include "engine/render/sorting.h"

#include <fmt/ranges.h>

#include "engine/content/resources.h"

namespace engine {
namespace {

constexpr std::string_view kDefault = "Default";

struct LayerRecord {
  std::vector<std::string> layers;

  void Describe(Fields& fields) { fields.Required("layers", layers); }
};

struct Layers {
  std::vector<std::string> names;
  int defaultIndex = 0;

  Layers() {
    if (const auto record = Resources::Find<LayerRecord>("SortingLayers")) names = record->layers;
    // A list without "Default", or no record at all, gets it at the front, so `defaultIndex`
    // points at a real name.
    if (std::ranges::count(names, kDefault) == 0) names.emplace(names.begin(), kDefault);
    defaultIndex = IndexOf(kDefault);
  }

  // An unknown name gives the length of the list, which `Find` tests for.
  int IndexOf(std::string_view name) const { return static_cast<int>(std::ranges::find(names, name) - names.begin()); }
};

}  // namespace

std::optional<SortingLayer> SortingLayer::Find(std::string_view name) {
  const Layers& layers = Global<Layers>();
  const int index = layers.IndexOf(name);
  if (index == std::ssize(layers.names)) return std::nullopt;
  SortingLayer layer;
  // With the layers Back, Default and Front, "Back" gets -1 and "Front" gets 1.
  layer._id = index - layers.defaultIndex;
  return layer;
}

std::optional<SortingLayer> SortingLayer::WithId(int id) {
  const Layers& layers = Global<Layers>();
  const int index = id + layers.defaultIndex;
  if (index < 0 || index >= std::ssize(layers.names)) return std::nullopt;
  SortingLayer layer;
  layer._id = id;
  return layer;
}

SortingLayer SortingLayer::Named(std::string_view name) {
  if (const auto layer = Find(name)) return *layer;
  throw std::runtime_error(
      fmt::format("there is no sorting layer '{}'; there are {}", name, fmt::join(Global<Layers>().names, ", ")));
}

const std::string& SortingLayer::Name() const { return Global<Layers>().names.at(_id + Global<Layers>().defaultIndex); }

void Codec<SortingLayer>::Read(const Data& data, SortingLayer& layer) {
  layer = data.Blame([&] { return SortingLayer::Named(data.Text()); });
}

void Sorted::Describe(Fields& fields) {
  fields.Optional("sortingLayer", _layer);
  fields.Optional("order", _order);
  fields.Action("SetOrder", this, &Sorted::SetOrder);
}

}  // namespace engine
