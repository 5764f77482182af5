/*
 * Reads an SVG text into drawings, and writes any one of them out again as a document of its own.
 * The constructor parses and checks everything up front, so a fault in the attributes it reads
 * surfaces before anything is drawn. The text is kept beside the parsed document because line
 * numbers are counted in it. Each drawing holds a node of that document, so it can be isolated
 * only while its sheet lives.
 */
#include "bake/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace bake {
namespace {

using namespace std::string_view_literals;

/// What stays at the top of an isolated drawing. All else is kept only to be referred to.
bool IsShared(pugi::xml_node node) { return node.name() == "defs"sv || node.name() == "style"sv; }

}  // namespace

Sheet::Sheet(std::string text) : _text(std::move(text)) {
  const pugi::xml_parse_result parsed = _document.load_buffer(_text.data(), _text.size());
  if (!parsed) throw Fault(LineAt(parsed.offset), parsed.description());
  const pugi::xml_node root = _document.document_element();
  if (root.name() != "svg"sv) throw Fault(LineOf(root), "the root element is not <svg>");

  std::istringstream borrowed(root.attribute("data-with").value());
  for (std::string name; borrowed >> name;) {
    if (name.rfind('/') == std::string::npos) throw Fault(LineOf(root), fmt::format("'{}' names no sheet", name));
    _borrowed.push_back(name);
  }

  std::set<std::string_view> ids;
  for (const pugi::xml_node group : root.children("g")) {
    const std::string_view id = group.attribute("id").value();
    // Such a group is no picture of its own, but `Isolate` still carries it along for others to
    // refer to.
    if (id.empty() || id.starts_with('_')) continue;
    if (!ids.insert(id).second) throw Fault(LineOf(group), fmt::format("there are two pictures named '{}'", id));
    if (id.find_first_of("/\\\"") != id.npos) throw Fault(LineOf(group), "an id cannot hold a slash or a quote");
    _drawings.push_back(ReadDrawing(group));
  }
}

Drawing Sheet::ReadDrawing(pugi::xml_node group) const {
  Drawing drawing{.id = group.attribute("id").value(),
                  .line = LineOf(group),
                  .group = group,
                  .opaque = Flag(group, "data-opaque"),
                  .tile = Flag(group, "data-tile")};
  // The root comes first, so a group's own scale replaces the sheet's and is not multiplied by it:
  // 2 on the root and 0.5 on the group give 0.5.
  for (const pugi::xml_node node : {group.parent(), group}) {
    if (const auto scale = Numbers(node, "data-scale", 1); !scale.empty()) drawing.scale = scale[0];
    if (drawing.scale <= 0) throw Fault(LineOf(node), "data-scale must be above 0");
  }
  if (const auto box = Numbers(group, "data-box", 4); !box.empty()) {
    if (box[2] <= 0 || box[3] <= 0) throw Fault(drawing.line, "data-box must have a width and a height");
    drawing.box = Box{box[0], box[1], box[2], box[3]};
  }
  if (const auto slices = Numbers(group, "data-slice", 4); !slices.empty()) {
    if (std::ranges::min(slices) < 0) throw Fault(drawing.line, "data-slice cannot be negative");
    drawing.slices = {slices[0], slices[1], slices[2], slices[3]};
  }
  // Without a box, `Rasterize` trims to the ink plus an empty pixel all round, which could never
  // count as opaque.
  if ((drawing.opaque || drawing.tile) && !drawing.box) {
    throw Fault(drawing.line, "data-opaque and data-tile need a data-box");
  }
  return drawing;
}

// Empty means that the attribute is absent; one that is there must hold exactly `count` numbers,
// parted by spaces. "0,0,10,10" is a fault, since reading stops at the first comma.
std::vector<double> Sheet::Numbers(pugi::xml_node node, const char* attribute, size_t count) const {
  if (!node.attribute(attribute)) return {};
  std::istringstream words(node.attribute(attribute).value());
  std::vector<double> numbers;
  for (double number = 0; words >> number;) numbers.push_back(number);
  if (numbers.size() != count || !words.eof()) {
    throw Fault(LineOf(node), fmt::format("{} takes {} number{}", attribute, count, count == 1 ? "" : "s"));
  }
  return numbers;
}

bool Sheet::Flag(pugi::xml_node node, const char* attribute) const {
  const std::string_view value = node.attribute(attribute).as_string("false");
  if (value != "true" && value != "false") throw Fault(LineOf(node), fmt::format("{} is true or false", attribute));
  return value == "true";
}

int Sheet::LineAt(ptrdiff_t offset) const {
  const auto end = _text.begin() + std::clamp<ptrdiff_t>(offset, 0, std::ssize(_text));
  return 1 + static_cast<int>(std::count(_text.begin(), end, '\n'));
}

std::string Sheet::Isolate(const Drawing& drawing, const Box& box) const {
  const pugi::xml_node original = _document.document_element();
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("svg");
  // Copied so that namespace prefixes declared on the root still resolve.
  for (const pugi::xml_attribute attribute : original.attributes()) root.append_copy(attribute);
  for (const char* name : {"viewBox", "width", "height", "preserveAspectRatio"}) root.remove_attribute(name);
  root.append_attribute("viewBox") = fmt::format("{} {} {} {}", box.x, box.y, box.width, box.height).c_str();
  // Pixel sizes are rounded, so a box of 10.3 by 5 may be drawn at 10 by 5; it must stretch to
  // fill them, not be centred.
  root.append_attribute("preserveAspectRatio") = "none";

  pugi::xml_node hidden = root.append_child("defs");
  for (const pugi::xml_node child : original.children()) {
    if (child != drawing.group) (IsShared(child) ? root : hidden).append_copy(child);
  }
  // Only the copy loses its transform, which puts the drawing about its own origin wherever it
  // lies on the sheet.
  root.append_copy(drawing.group).remove_attribute("transform");

  std::ostringstream text;
  document.save(text, "", pugi::format_raw);
  return text.str();
}

}  // namespace bake
