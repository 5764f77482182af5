#include "bake/cover.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace bake {
namespace {

/// How far from a pixel that is less than opaque the core stays: filtering, and the smaller copies at a third of the
/// size, still mix some of it in so far.
constexpr int kCoreMargin = 8;
/// A core is not worth remembering under so many pixels along either side.
constexpr int kLeastCoreSide = 24;

/// How far beyond the ink filtering still shows something of it, in pixels.
constexpr int kMargin = 2;
/// One more patch takes about as long to draw as this many pixels.
constexpr double kPatchCost = 350;
/// A strip is cut into at most so many patches, none narrower than this.
constexpr int kMostPatches = 12;
constexpr int kNarrowest = 8;

/// Pixels from `from` up to, but without, `to`.
struct Span {
  int from = 0;
  int to = 0;

  bool IsEmpty() const { return from >= to; }
  int Length() const { return to - from; }
};

/// A rectangle, as its spans along x and y.
using Region = std::array<Span, 2>;

struct Plan {
  std::vector<Patch> patches;
  double cost = 0;
};

/// The pixels that must be drawn: the ink and its margin.
class Mask {
 public:
  explicit Mask(const Bitmap& bitmap) : _width(bitmap.Width()), _set(static_cast<size_t>(_width) * bitmap.Height()) {
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (int x = 0; x < _width; ++x) {
        if (bitmap.At(x, y) == 0) continue;
        const int left = std::max(x - kMargin, 0);
        const int count = std::min(x + kMargin + 1, _width) - left;
        for (int row = std::max(y - kMargin, 0); row < std::min(y + kMargin + 1, bitmap.Height()); ++row) {
          std::fill_n(&_set[row * _width + left], count, 1);
        }
      }
    }
  }

  /// For each step along an axis of the region, from where to where it is set across that axis.
  std::vector<Span> Profile(const Region& region, int axis) const {
    std::vector<Span> profile;
    for (int along = region[axis].from; along < region[axis].to; ++along) {
      const auto isSet = [&](int across) {
        return _set[axis == 0 ? across * _width + along : along * _width + across];
      };
      Span span = region[1 - axis];
      while (!span.IsEmpty() && !isSet(span.from)) ++span.from;
      while (!span.IsEmpty() && !isSet(span.to - 1)) --span.to;
      profile.push_back(span);
    }
    return profile;
  }

  /// The region without its clear borders.
  Region Trimmed(Region region) const {
    for (const int axis : {0, 1}) {
      const std::vector<Span> profile = Profile(region, axis);
      region[axis].from += std::ranges::find_if_not(profile, &Span::IsEmpty) - profile.begin();
      region[axis].to -= std::ranges::find_if_not(profile.rbegin(), profile.rend(), &Span::IsEmpty) - profile.rbegin();
    }
    return region;
  }

 private:
  int _width;
  std::vector<char> _set;
};

/// The heights at the cuts of a line that runs straight between them, and stays at or above every height given.
std::vector<int> Ceiling(const std::vector<std::optional<int>>& heights, const std::vector<int>& cuts) {
  const int highest = *std::ranges::max(heights);
  std::vector<double> line;
  for (size_t i = 0; i < cuts.size(); ++i) {
    // Beside a gap there is no height to start from, and the highest is always safe.
    line.push_back(heights[std::min<size_t>(cuts[i], heights.size() - 1)].value_or(highest));
  }
  // Raising a cut never uncovers a stretch that was covered before.
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    const auto lineAt = [&](int x) {
      return std::lerp(line[i], line[i + 1], static_cast<double>(x - cuts[i]) / (cuts[i + 1] - cuts[i]));
    };
    for (int x = cuts[i]; x < cuts[i + 1]; ++x) {
      if (!heights[x]) continue;
      while (std::min(lineAt(x), lineAt(x + 1)) < *heights[x]) {
        for (const size_t end : {i, i + 1}) line[end] = std::min<double>(line[end] + 1, highest);
      }
    }
  }
  return {line.begin(), line.end()};
}

/// A row of patches along an axis, which hug the profile from both sides.
Plan Strip(const Region& region, int axis, const std::vector<Span>& profile, int count) {
  std::vector<int> cuts;
  for (int i = 0; i <= count; ++i) cuts.push_back(region[axis].Length() * i / count);
  std::vector<std::optional<int>> ends;
  std::vector<std::optional<int>> negatedStarts;
  for (const Span& span : profile) {
    ends.push_back(span.IsEmpty() ? std::nullopt : std::optional(span.to));
    negatedStarts.push_back(span.IsEmpty() ? std::nullopt : std::optional(-span.from));
  }
  const std::vector<int> far = Ceiling(ends, cuts);
  const std::vector<int> near = Ceiling(negatedStarts, cuts);

  Plan plan;
  for (int i = 0; i < count; ++i) {
    const int from = region[axis].from + cuts[i];
    const int to = region[axis].from + cuts[i + 1];
    Patch patch{from, -near[i], to, -near[i + 1], to, far[i + 1], from, far[i]};
    if (axis == 1) {
      for (size_t x = 0; x < patch.size(); x += 2) std::swap(patch[x], patch[x + 1]);
    }
    plan.patches.push_back(patch);
    plan.cost += kPatchCost + (to - from) * (near[i] + far[i] + near[i + 1] + far[i + 1]) / 2.0;
  }
  return plan;
}

/// The longest run of clear steps.
Span WidestGap(const std::vector<Span>& profile) {
  Span widest;
  for (Span run; run.to < std::ssize(profile);) {
    if (!profile[run.to++].IsEmpty()) run.from = run.to;
    if (run.Length() > widest.Length()) widest = run;
  }
  return widest;
}

/// The cheapest of the strips over a trimmed region, and of its two sides taken apart where a clear gap runs through.
Plan BestPlan(const Mask& mask, const Region& region) {
  std::vector<Plan> plans;
  std::array<Span, 2> gaps;
  for (const int axis : {0, 1}) {
    const std::vector<Span> profile = mask.Profile(region, axis);
    gaps[axis] = WidestGap(profile);
    const int most = std::clamp(region[axis].Length() / kNarrowest, 1, kMostPatches);
    for (int count = 1; count <= most; ++count) plans.push_back(Strip(region, axis, profile, count));
  }
  if (const int axis = gaps[0].Length() >= gaps[1].Length() ? 0 : 1; !gaps[axis].IsEmpty()) {
    Region before = region;
    Region after = region;
    before[axis].to = after[axis].from = region[axis].from + gaps[axis].from;
    Plan& both = plans.emplace_back(BestPlan(mask, mask.Trimmed(before)));
    const Plan second = BestPlan(mask, mask.Trimmed(after));
    both.patches.insert(both.patches.end(), second.patches.begin(), second.patches.end());
    both.cost += second.cost;
  }
  return *std::ranges::min_element(plans, {}, &Plan::cost);
}

}  // namespace

std::vector<Patch> Cover(const Bitmap& bitmap) {
  if (bitmap.Ink().width == 0) return {};
  const Mask mask(bitmap);
  const Plan plan = BestPlan(mask, mask.Trimmed({{{0, bitmap.Width()}, {0, bitmap.Height()}}}));
  return plan.cost < bitmap.Width() * bitmap.Height() ? plan.patches : std::vector<Patch>();
}

Area Core(const Bitmap& bitmap, bool tile) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  // For each column, how many wholly opaque pixels stand in a row down to the present line; the greatest rectangle
  // under that skyline is found with a stack of rising heights.
  std::vector<int> heights(static_cast<size_t>(width) + 1, 0);
  std::vector<int> rising;
  Area best;
  long bestArea = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) heights[x] = bitmap.At(x, y) >> 24 == 0xff ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int tall = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (static_cast<long>(tall) * (x - left) > bestArea) {
          bestArea = static_cast<long>(tall) * (x - left);
          best = {left, y + 1 - tall, x - left, tall};
        }
      }
      rising.push_back(x);
    }
  }
  // Only the sides that face something less than opaque keep their distance.
  const auto margin = [&](int side, int edge) { return tile && side == edge ? 0 : kCoreMargin; };
  const int left = best.x + margin(best.x, 0);
  const int top = best.y + margin(best.y, 0);
  const int right = best.x + best.width - margin(best.x + best.width, width);
  const int bottom = best.y + best.height - margin(best.y + best.height, height);
  if (right - left < kLeastCoreSide || bottom - top < kLeastCoreSide) return {};
  return {left, top, right - left, bottom - top};
}

}  // namespace bake
