/*
 * Fills typed fields from layered content data through the pointers that a `Describe` registered,
 * and copies them between two instances. Reading first picks one value for each field across the
 * layers, then runs the field's reader on that value alone, so one that a later layer replaces is
 * never parsed. The plain readers further down serve the codecs and report bad input through
 * `Data::Fail`, which does not return.
 */
#include "engine/content/fields.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

template <class Number>
Number ReadNumber(const Data& data, std::string_view expected) {
  const std::string& text = data.Text();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The end check rejects trailing text: "12px" parses as 12 but stops at the p. For a float,
  // "inf" and "nan" parse without error, so the finite check has to stop them.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) {
    data.Fail(fmt::format("expected {}, not '{}'", expected, text));
  }
  return number;
}

}  // namespace

void Fields::Read(std::span<const Data> layers) const {
  std::vector<Data> values(_fields.size());
  for (const Data& layer : layers) {
    // A bare text stands for the first declared field and leaves what earlier layers gave the
    // others.
    if (layer.IsText() && !_fields.empty()) {
      values.front() = layer;
      continue;
    }
    for (const auto& [key, value] : layer.Entries()) {
      const size_t index = IndexOf(key);
      // A key whose value tests false must still be a known name, but it does not hide an earlier
      // layer's value.
      if (value) values[index] = value;
    }
  }
  for (size_t i = 0; i < _fields.size(); ++i) {
    const Field& field = _fields[i];
    if (values[i]) {
      values[i].Blame([&] { field.read(values[i], field.value); });
    } else if (field.required) {
      // The last layer takes the blame, so `layers` must not be empty when a field is required.
      layers.back().Fail(fmt::format("the field '{}' is missing", field.name));
    }
  }
}

size_t Fields::IndexOf(const Data& key) const {
  const auto found = std::ranges::find(_fields, key.Text(), &Field::name);
  if (found != _fields.end()) return found - _fields.begin();
  std::vector<std::string_view> names;
  names.reserve(_fields.size());
  for (const Field& field : _fields) names.push_back(field.name);
  key.Fail(fmt::format("unknown field '{}'; there are: {}", key.Text(), fmt::join(names, ", ")));
}

void Fields::CopyFrom(const Fields& original, const Counterparts& counterparts) const {
  // Fields pair up by position, so both sides must have declared the same ones in the same order;
  // `at` throws if the original has fewer.
  for (size_t i = 0; i < _fields.size(); ++i)
    _fields[i].copy(original._fields.at(i).value, _fields[i].value, counterparts);
}

const Fields::NamedAction* Fields::FindAction(std::string_view name) const {
  const auto found = std::ranges::find(_actions, name, &NamedAction::name);
  // The pointer leads into `_actions`, so adding another action may invalidate it.
  return found == _actions.end() ? nullptr : &*found;
}

namespace detail {

void ReadPlain(const Data& data, bool& value) {
  if (data.Text() != "true" && data.Text() != "false") data.Fail("expected true or false, not '" + data.Text() + "'");
  value = data.Text() == "true";
}

void ReadPlain(const Data& data, int& value) { value = ReadNumber<int>(data, "a whole number"); }
void ReadPlain(const Data& data, unsigned& value) { value = ReadNumber<unsigned>(data, "a whole number from 0"); }
void ReadPlain(const Data& data, int64_t& value) { value = ReadNumber<int64_t>(data, "a whole number"); }
void ReadPlain(const Data& data, float& value) { value = ReadNumber<float>(data, "a number"); }
void ReadPlain(const Data& data, std::string& value) { value = data.Text(); }

void ReadPlain(const Data& data, Vec2& value) {
  if (data.IsText()) {
    value = Vec2(data.As<float>());
  } else {
    const auto [x, y] = data.As<std::array<float, 2>>();
    value = {x, y};
  }
}

void ReadPlain(const Data& data, Vec3& value) {
  const std::vector<Data> items = CountedItems(data, 2, 3);
  value = {items[0].As<float>(), items[1].As<float>(), items.size() > 2 ? items[2].As<float>() : 0};
}

void ReadPlain(const Data& data, Rect& value) {
  const auto [left, bottom, right, top] = data.As<std::array<float, 4>>();
  value = {{left, bottom}, {right, top}};
}

void ReadPlain(const Data& data, Color& value) {
  const auto color = Color::Parse(data.Text());
  if (!color) data.Fail("expected a colour such as \"#ff6b8b\", not '" + data.Text() + "'");
  value = *color;
}

void FailAsNoneOf(const Data& data, std::span<const std::string_view> names) {
  std::vector<std::string_view> valid(names.begin(), names.end());
  // Numbers without an enumerator have empty names, which would show as gaps in the list.
  std::erase(valid, "");
  data.Fail(fmt::format("'{}' is none of: {}", data.Text(), fmt::join(valid, ", ")));
}

std::vector<Data> CountedItems(const Data& data, size_t least, size_t most) {
  std::vector<Data> items = data.Items();
  if (items.size() < least || items.size() > most) {
    data.Fail(least == most ? fmt::format("expected a list of {}", least)
                            : fmt::format("expected a list of {} to {}", least, most));
  }
  return items;
}

}  // namespace detail
}  // namespace engine
