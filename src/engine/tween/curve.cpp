/*
 * Evaluates curves through keys, picks smooth slopes for them and reads them from content. A list
 * brings its own slopes; a map or a single value goes through `ReadKeys` and then `Smooth`, which
 * works the slopes out. Both ways of reading insist on strictly rising times, because the
 * evaluation searches by time and divides by the gap between two keys.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace engine {
namespace {

float SlopeBetween(const Curve::Key& from, const Curve::Key& to) {
  return (to.value - from.value) / (to.time - from.time);
}

/// The harmonic mean is never more than twice the gentler slope, which keeps a cubic from overshooting.
float SlopeAtJoint(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

Curve ReadSlopedKeys(const Data& list) {
  std::vector<Curve::Key> keys;
  for (const Data& item : list.Items()) {
    const auto [time, value, in, out] = item.As<std::array<float, 4>>();
    if (!keys.empty() && time <= keys.back().time) item.Fail("each key must come later than the one before");
    keys.push_back({time, value, in, out});
  }
  return Curve(std::move(keys));
}

}  // namespace

Curve Curve::Smooth(std::vector<Key> keys) {
  // Two keys have no joint between them, so their slopes stay as they came.
  if (keys.size() < 3) return Curve(std::move(keys));
  const size_t last = keys.size() - 1;
  for (size_t i = 1; i < last; ++i) {
    // Slopes of 1 before and 3 after give 2 * 3 / 4 = 1.5. At a peak or a dip the signs differ,
    // and the joint is flat.
    const float slope = SlopeAtJoint(SlopeBetween(keys[i - 1], keys[i]), SlopeBetween(keys[i], keys[i + 1]));
    keys[i].inSlope = keys[i].outSlope = slope;
  }
  // In a loop the last key runs into the first, so the two are treated as one joint.
  if (keys[0].value == keys[last].value) {
    const float slope = SlopeAtJoint(SlopeBetween(keys[last - 1], keys[last]), SlopeBetween(keys[0], keys[1]));
    keys[last].inSlope = keys[0].outSlope = slope;
  }
  return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Finds the first key strictly later than `time`. A time exactly on a key therefore begins the
  // stretch after it, or holds the last value.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
  if (next == _keys.begin()) return _keys.front().value;
  if (next == _keys.end()) return _keys.back().value;

  const Key& from = next[-1];
  const Key& to = *next;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  if (to.ease) return LerpUnclamped(from.value, to.value, Eased(*to.ease, t));
  // The slope part of a cubic Hermite curve, zero at both ends. Slopes are per unit of time, hence
  // the `span`: with a span of 2, an outgoing slope of 1 and an incoming one of 0, t = 0.5 adds
  // 0.25.
  const float bend = t * (1 - t) * span * (from.outSlope * (1 - t) - to.inSlope * t);
  return LerpUnclamped(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

std::vector<WrittenKey> ReadKeys(const Data& channel) {
  if (!channel.IsMap()) return {{.value = channel}};
  std::vector<WrittenKey> keys;
  for (const auto& [when, value] : channel.Entries()) {
    WrittenKey key{.value = value};
    const std::string_view text = when.Text();
    // "0.4 outBack" splits at its first space into a time and an ease; without a space, the whole
    // text is the time.
    if (const size_t space = text.find(' '); space == std::string_view::npos) {
      key.time = when.As<float>();
    } else {
      key.time = when.WithText(text.substr(0, space)).As<float>();
      key.ease = when.WithText(Trimmed(text.substr(space))).As<Ease>();
    }
    if (!keys.empty() && key.time <= keys.back().time) when.Fail("each key must come later than the one before");
    keys.push_back(std::move(key));
  }
  if (keys.empty()) channel.Fail("expected at least one key");
  return keys;
}

void Codec<Curve>::Read(const Data& data, Curve& curve) {
  if (data.IsList()) {
    curve = ReadSlopedKeys(data);
    return;
  }
  std::vector<Curve::Key> keys;
  for (const WrittenKey& key : ReadKeys(data)) {
    keys.push_back({.time = key.time, .value = key.value.As<float>(), .ease = key.ease});
  }
  curve = Curve::Smooth(std::move(keys));
}

}  // namespace engine
