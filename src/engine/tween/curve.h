#pragma once

#include <optional>
#include <vector>

#include "engine/content/fields.h"
#include "engine/tween/ease.h"

namespace engine {

/// A number that runs through keys over time, and holds the first and last values outside them. As a field it is
///
///     0.5                                      one value for ever
///     {0: 0, 0.4 outBack: 1.2, 1: 1}           times and values, joined smoothly or by the ease named at a key
///     [[0, 0, 0, 2], [1, 1, 0, 0]]             time, value, incoming and outgoing slope
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
    std::optional<Ease> ease;  ///< shapes the way to this key, in place of the slopes
  };

  /// Zero for ever.
  Curve() = default;
  /// Cubic between neighbouring keys, by their slopes. The keys come by rising time.
  explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
  /// The same with slopes chosen so that it never overshoots and, if it ends as it began, loops without a corner.
  static Curve Smooth(std::vector<Key> keys);
  /// The straight line from (0, 0) to (1, 1).
  static Curve Linear() { return Curve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

  float Evaluate(float time) const;
  bool IsEmpty() const { return _keys.empty(); }
  /// The time of the last key.
  float Length() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<Key> _keys;
};

/// One key as content writes it: `0.4 outBack: VALUE`.
struct WrittenKey {
  float time = 0;
  std::optional<Ease> ease;
  Data value;
};

/// The keys of a map from rising times to values. Any other value is one key at time 0.
std::vector<WrittenKey> ReadKeys(const Data& channel);

template <>
struct Codec<Curve> {
  static void Read(const Data& data, Curve& curve);
};

}  // namespace engine
