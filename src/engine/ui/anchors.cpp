/*
 * Reads anchors and margins from content. Text goes to the preset names, while numbers pass
 * through a corner reader that both codecs share, so that they accept the same short and long
 * forms.
 */
#include "engine/ui/anchors.h"

namespace engine {
namespace {

struct Stretch {
  std::string_view name;
  Anchors anchors;
};

constexpr Stretch kStretches[] = {
    {"Fill", Anchors::Fill()},        {"FillTop", {{0, 1}, {1, 1}}},  {"FillMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"FillBottom", {{0, 0}, {1, 0}}}, {"FillLeft", {{0, 0}, {0, 1}}}, {"FillCentre", {{0.5f, 0}, {0.5f, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

Anchors ReadPreset(const Data& data) {
  if (const auto anchor = ParseEnum<Anchor>(data.Text())) return Anchors::At(*anchor);
  // Filled with both sets of names, since a text that matches none fails with all of them at hand.
  std::vector<std::string_view> names(detail::kEnumeratorNames<Anchor>.begin(), detail::kEnumeratorNames<Anchor>.end());
  for (const Stretch& stretch : kStretches) {
    if (EqualsIgnoreCase(stretch.name, data.Text())) return stretch.anchors;
    names.push_back(stretch.name);
  }
  detail::FailAsNoneOf(data, names);
}

/// Four numbers as they stand; fewer serve for both corners.
Rect ReadCorners(const Data& data) {
  // As margins, `[10, 20]` gives 10 left and right and 20 below and above; as anchors, `[0, 1]` is
  // the point at the top left.
  if (data.IsList() && data.Items().size() > 2) return data.As<Rect>();
  const auto both = data.As<Vec2>();
  return {both, both};
}

}  // namespace

void Codec<Anchors>::Read(const Data& data, Anchors& anchors) {
  if (data.IsText()) {
    anchors = ReadPreset(data);
    return;
  }
  const Rect corners = ReadCorners(data);
  anchors = {corners.min, corners.max};
}

void Codec<Margins>::Read(const Data& data, Margins& margins) {
  const Rect corners = ReadCorners(data);
  margins = {corners.min, corners.max};
}

}  // namespace engine
