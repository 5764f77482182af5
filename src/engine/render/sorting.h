#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// One of the named layers of the record "SortingLayers". A greater one is drawn in front. As a field, it is its name.
class SortingLayer {
 public:
  /// The layer "Default".
  SortingLayer() = default;
  static std::optional<SortingLayer> Find(std::string_view name);
  /// Throws when there is no such layer.
  static SortingLayer Named(std::string_view name);
  /// The layer of that `Id`, or none.
  static std::optional<SortingLayer> WithId(int id);

  const std::string& Name() const;
  /// 0 for "Default", negative behind it and positive in front.
  int Id() const { return _id; }

  auto operator<=>(const SortingLayer&) const = default;

 private:
  int _id = 0;
};

template <>
struct Codec<SortingLayer> {
  static void Read(const Data& data, SortingLayer& layer);
};

/// What has a place in the drawing order: by sorting layer, then order, then depth, then place in the hierarchy.
class Sorted : public Component {
 public:
  /// Declares `sortingLayer` and `order`.
  void Describe(Fields& fields) override;

  SortingLayer GetSortingLayer() const { return _layer; }
  void SetSortingLayer(SortingLayer layer) { _layer = layer; }
  /// Throws when there is no such layer.
  void SetSortingLayer(std::string_view name) { _layer = SortingLayer::Named(name); }
  int Order() const { return _order; }
  void SetOrder(int order) { _order = order; }

 private:
  SortingLayer _layer;
  int _order = 0;
};

/// Makes all that is drawn on and below its object take one place in the order, and sort among itself there.
class SortingGroup : public Sorted {};

}  // namespace engine
