#include "bake/cover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace bake {
namespace {

/// How far from a pixel that is less than opaque the cores stay: filtering mixes in half of the next pixel. Drawn
/// smaller, the page's smaller copies mix in more, and the game keeps them further off as it draws them.
constexpr int kCoreMargin = 1;
/// A core is not worth remembering under so many pixels along either side, or so many in all: a rail drawn large,
/// as a camera that closes in draws it, still hides much through a narrow one.
constexpr int kLeastCoreSide = 4;
constexpr long kLeastCoreArea = 8 * 8;
/// A slanted strip or a skyline of hills hides behind it through several rectangles side by side, the largest
/// first, so many at most.
constexpr size_t kMostCores = 64;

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
  explicit Mask(const Bitmap& bitmap)
      : _width(bitmap.Width()), _height(bitmap.Height()), _set(static_cast<size_t>(_width) * bitmap.Height()) {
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

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsSet(int x, int y) const { return _set[static_cast<size_t>(y) * _width + x]; }
  /// How many pixels of the region are set.
  double Count(const Region& region) const {
    double count = 0;
    for (int y = region[1].from; y < region[1].to; ++y) {
      for (int x = region[0].from; x < region[0].to; ++x) count += IsSet(x, y);
    }
    return count;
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
  int _height;
  std::vector<char> _set;
};

/// The heights at the cuts of a line that runs straight between them, and stays at or above every height given.
std::vector<int> Ceiling(const std::vector<std::optional<int>>& heights, const std::vector<int>& cuts) {
  // A column that is all gaps has no height of its own.
  const int highest = std::ranges::max(heights).value_or(0);
  std::vector<double> line;
  line.reserve(cuts.size());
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
      const std::optional<int>& height = heights[x];
      if (!height) continue;
      while (std::min(lineAt(x), lineAt(x + 1)) < *height) {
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

/// A fan is worth trying where the strips draw this much more than the ink, and the ink is about as tall as it is wide.
constexpr double kFanWorthiness = 1.25;
constexpr int kMostFanAspect = 2;
/// A fan looks at the ink in so many directions around its middle.
constexpr int kDirections = 720;
/// The hub radii that a fan tries, as steps through how far the ink reaches.
constexpr int kHubRadii = 16;
/// Room for a pixel's corners, and for rounding a fan's corners to whole pixels.
constexpr double kFanSlack = 1.5;
/// How far within its patch the middle of a pixel of ink stays: past its corners.
constexpr double kInside = 0.75;
/// A wedge of a fan turns through at most a third of a circle, so that its pieces stay convex and tight.
constexpr double kPi = 3.14159265358979323846;
constexpr double kWidestWedge = 2 * kPi / 3;

/// A point in pixels from the bitmap's top left; whole numbers once it is a corner.
struct Point {
  double x = 0;
  double y = 0;

  Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  Point operator*(double scale) const { return {x * scale, y * scale}; }
};

double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
Point Direction(double angle) { return {std::cos(angle), std::sin(angle)}; }

/// The middles of the ink's pixels, each with its direction from the fan's middle.
struct Ink {
  Point middle;
  std::vector<Point> pixels;
  std::vector<double> angles;
  /// How far it reaches in each of `kDirections` directions, with room for the corners of its pixels.
  std::vector<double> reach;
};

Ink InkOf(const Mask& mask, const Region& region) {
  // The middle is a whole pixel's corner.
  const int middleX = (region[0].from + region[0].to) / 2;
  const int middleY = (region[1].from + region[1].to) / 2;
  Ink ink{.middle = {static_cast<double>(middleX), static_cast<double>(middleY)},
          .reach = std::vector<double>(kDirections, 0)};
  const double step = 2 * kPi / kDirections;
  for (int y = region[1].from; y < region[1].to; ++y) {
    for (int x = region[0].from; x < region[0].to; ++x) {
      if (!mask.IsSet(x, y)) continue;
      const Point pixel{x + 0.5, y + 0.5};
      const Point offset = pixel - ink.middle;
      const double distance = std::hypot(offset.x, offset.y);
      const double angle = std::atan2(offset.y, offset.x);
      ink.pixels.push_back(pixel);
      ink.angles.push_back(angle < 0 ? angle + 2 * kPi : angle);
      const double far = distance + kFanSlack;
      if (distance <= kFanSlack) {
        for (double& each : ink.reach) each = std::max(each, far);
        continue;
      }
      // A pixel counts in every direction that passes within the slack of it.
      const double spread = std::asin(kFanSlack / distance);
      const int last = static_cast<int>(std::floor((angle + spread) / step));
      for (int d = static_cast<int>(std::floor((angle - spread) / step)); d <= last; ++d) {
        double& each = ink.reach[((d % kDirections) + kDirections) % kDirections];
        each = std::max(each, far);
      }
    }
  }
  return ink;
}

/// The directions between rays: in each run of directions that reach no further than the hub, the one that reaches
/// least. Empty when the ink has no such gaps, or they are too far apart.
std::vector<int> GapsBetweenRays(const std::vector<double>& reach, double hub) {
  const auto isGap = [&](int d) { return reach[d % kDirections] <= hub; };
  int start = 0;
  while (start < kDirections && isGap(start)) ++start;
  if (start == kDirections) return {};
  std::vector<int> gaps;
  for (int d = start; d < start + kDirections; ++d) {
    if (!isGap(d)) continue;
    int least = d;
    for (; isGap(d); ++d) {
      if (reach[d % kDirections] < reach[least % kDirections]) least = d;
    }
    gaps.push_back(least % kDirections);
  }
  std::ranges::sort(gaps);
  for (size_t i = 0; i < gaps.size(); ++i) {
    const int next = i + 1 < gaps.size() ? gaps[i + 1] : gaps[0] + kDirections;
    if ((next - gaps[i]) * 2 * kPi / kDirections > kWidestWedge) return {};
  }
  return gaps.size() >= 3 ? gaps : std::vector<int>();
}

/// The convex patch of these corners, which turn one way, added to the plan; false where they do not.
bool AddConvex(Plan& plan, const std::array<Point, 4>& corners) {
  double area = 0;
  for (size_t c = 0; c < 4; ++c) {
    const Point a = corners[c];
    const Point b = corners[(c + 1) % 4];
    if (Cross(b - a, corners[(c + 2) % 4] - b) < 0) return false;
    area += Cross(a, b) / 2;
  }
  if (area <= 0) return false;
  Patch patch;
  for (size_t c = 0; c < 4; ++c) {
    patch[2 * c] = static_cast<int>(corners[c].x);
    patch[2 * c + 1] = static_cast<int>(corners[c].y);
  }
  plan.patches.push_back(patch);
  plan.cost += kPatchCost + area;
  return true;
}

/// How far a side from `from`, which starts out along `along` and may turn towards `inward`, can turn while every
/// pixel stays inside it; none if no turn keeps them all.
std::optional<double> SideTurn(const Ink& ink, const std::vector<size_t>& pixels, Point from, Point along,
                               Point inward) {
  double most = kPi / 2;
  double least = 0;
  for (const size_t p : pixels) {
    const Point offset = ink.pixels[p] - from;
    const double distance = std::hypot(offset.x, offset.y);
    if (distance <= kInside) return std::nullopt;
    const double angle = std::atan2(Dot(offset, inward), Dot(offset, along));
    const double room = std::asin(kInside / distance);
    most = std::min(most, angle - room);
    least = std::max(least, angle - kPi + room);
  }
  if (most < least) return std::nullopt;
  return most;
}

/// A fan of wedges around the middle that hugs ink which reaches out in rays, as a burst of light or a star does.
/// A hub of triangles holds the middle; each ray is one patch beyond it, with two corners on the hub's rim where
/// the triangles have theirs, so no crack opens between them, and its sides turned in as close to its ink as they go.
std::optional<Plan> RayPlan(const Ink& ink, double hub, int width, int height) {
  const std::vector<int> gaps = GapsBetweenRays(ink.reach, hub);
  if (gaps.empty()) return std::nullopt;
  const size_t count = gaps.size();
  const auto place = [&](Point point, Point& corner) {
    // A corner may be pulled back to the picture's edge by a little: the plan is checked for what that leaves out.
    corner = {std::round(std::clamp(point.x, 0.0, static_cast<double>(width))),
              std::round(std::clamp(point.y, 0.0, static_cast<double>(height)))};
    return std::hypot(corner.x - point.x, corner.y - point.y) <= kFanSlack + kMargin;
  };
  std::vector<double> angles;
  std::vector<Point> rims(count);
  for (size_t i = 0; i < count; ++i) {
    angles.push_back((gaps[i] + 0.5) * 2 * kPi / kDirections);
    if (!place(ink.middle + Direction(angles[i]) * ink.reach[gaps[i]], rims[i])) return std::nullopt;
  }
  // Each pixel belongs to the wedge whose first side it lies after.
  std::vector<std::vector<size_t>> wedges(count);
  for (size_t p = 0; p < ink.pixels.size(); ++p) {
    const auto after = std::ranges::upper_bound(angles, ink.angles[p]);
    wedges[after == angles.begin() ? count - 1 : after - angles.begin() - 1].push_back(p);
  }

  Plan plan;
  const Point middle{std::round(ink.middle.x), std::round(ink.middle.y)};
  for (size_t i = 0; i < count; ++i) {
    const size_t next = (i + 1) % count;
    const double turn = std::fmod(angles[next] - angles[i] + 2 * kPi, 2 * kPi);
    // What lies beyond the hub's rim needs a patch of its own.
    const Point rim = rims[next] - rims[i];
    std::vector<size_t> beyond;
    for (const size_t p : wedges[i]) {
      // The hub lies to the left of its rim, which runs the way the angles grow.
      if (Cross(rim, ink.pixels[p] - rims[i]) < kInside * std::hypot(rim.x, rim.y)) beyond.push_back(p);
    }
    if (beyond.empty()) continue;
    const Point outward = Direction(angles[i] + turn / 2);
    double reach = 0;
    for (const size_t p : beyond) reach = std::max(reach, Dot(ink.pixels[p] - ink.middle, outward) + kInside);
    std::array<Point, 2> tips;
    for (const bool first : {true, false}) {
      const double side = first ? angles[i] : angles[next];
      const Point along = Direction(side);
      const Point inward = Direction(side + (first ? kPi / 2 : -kPi / 2));
      const Point from = first ? rims[i] : rims[next];
      const std::optional<double> bend = SideTurn(ink, beyond, from, along, inward);
      if (!bend) return std::nullopt;
      const Point towards = along * std::cos(*bend) + inward * std::sin(*bend);
      const double speed = Dot(towards, outward);
      const double distance = (reach - Dot(from - ink.middle, outward)) / speed;
      if (speed <= 0.1 || distance <= 0 || !place(from + towards * distance, tips[first ? 0 : 1])) return std::nullopt;
    }
    if (!AddConvex(plan, {rims[i], tips[0], tips[1], rims[next]})) return std::nullopt;
  }
  // The hub's triangles go two to a patch where those make a convex one.
  for (size_t i = 0; i < count;) {
    const Point& a = rims[i];
    const Point& b = rims[(i + 1) % count];
    if (i + 1 < count && AddConvex(plan, {middle, a, b, rims[(i + 2) % count]})) {
      i += 2;
    } else if (AddConvex(plan, {middle, a, b, b})) {
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return plan;
}

/// Whether the middle of every pixel of ink lies within one of the plan's patches, which all turn one way.
bool Holds(const Plan& plan, const Ink& ink) {
  const auto within = [](const Patch& patch, Point pixel) {
    for (size_t c = 0; c < 4; ++c) {
      const Point a{static_cast<double>(patch[2 * c]), static_cast<double>(patch[2 * c + 1])};
      const Point b{static_cast<double>(patch[(2 * c + 2) % 8]), static_cast<double>(patch[(2 * c + 3) % 8])};
      if (Cross(b - a, pixel - a) < 0) return false;
    }
    return true;
  };
  return std::ranges::all_of(ink.pixels, [&](Point pixel) {
    return std::ranges::any_of(plan.patches, [&](const Patch& patch) { return within(patch, pixel); });
  });
}

/// The cheapest fan around the middle of the region that holds all its ink, if any does.
std::optional<Plan> BestFan(const Mask& mask, const Region& region) {
  const Ink ink = InkOf(mask, region);
  std::vector<double> radii = ink.reach;
  std::ranges::sort(radii);
  std::vector<Plan> plans;
  for (int i = 1; i < kHubRadii; ++i) {
    std::optional<Plan> plan = RayPlan(ink, radii[radii.size() * i / kHubRadii], mask.Width(), mask.Height());
    if (plan) plans.push_back(std::move(*plan));
  }
  // Corners pulled back within the picture, and rounded to whole pixels, may leave some ink out after all.
  std::ranges::sort(plans, {}, &Plan::cost);
  const auto holding = std::ranges::find_if(plans, [&](const Plan& plan) { return Holds(plan, ink); });
  return holding == plans.end() ? std::nullopt : std::optional(std::move(*holding));
}

}  // namespace

std::vector<Patch> Cover(const Bitmap& bitmap) {
  if (bitmap.Ink().width == 0) return {};
  const Mask mask(bitmap);
  const Region region = mask.Trimmed({{{0, bitmap.Width()}, {0, bitmap.Height()}}});
  Plan plan = BestPlan(mask, region);
  const int wide = region[0].Length();
  const int tall = region[1].Length();
  if (wide <= kMostFanAspect * tall && tall <= kMostFanAspect * wide &&
      plan.cost > kFanWorthiness * mask.Count(region)) {
    if (std::optional<Plan> fan = BestFan(mask, region); fan && fan->cost < plan.cost) plan = std::move(*fan);
  }
  return plan.cost < bitmap.Width() * bitmap.Height() ? plan.patches : std::vector<Patch>();
}

std::vector<Area> Cores(const Bitmap& bitmap, bool tile) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  // A pixel may be hidden behind where all within the margin of it is opaque: the opaque pixels, shrunk by the
  // margin along each axis in turn. Beyond a tile's edge the next tile goes on.
  std::vector<uint8_t> safe(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) safe[static_cast<size_t>(y) * width + x] = bitmap.At(x, y) >> 24 == 0xff;
  }
  const auto shrink = [&](int length, int count, auto at) {
    std::vector<uint8_t> line(static_cast<size_t>(length));
    for (int across = 0; across < count; ++across) {
      for (int i = 0; i < length; ++i) line[i] = at(across, i);
      // How far the run of opaque pixels reaches on either side of each.
      int run = tile ? kCoreMargin : 0;
      std::vector<int> before(static_cast<size_t>(length));
      for (int i = 0; i < length; ++i) before[i] = run = line[i] ? run + 1 : 0;
      run = tile ? kCoreMargin : 0;
      for (int i = length - 1; i >= 0; --i) {
        run = line[i] ? run + 1 : 0;
        at(across, i) = before[i] > kCoreMargin && run > kCoreMargin;
      }
    }
  };
  shrink(width, height, [&](int y, int x) -> uint8_t& { return safe[static_cast<size_t>(y) * width + x]; });
  shrink(height, width, [&](int x, int y) -> uint8_t& { return safe[static_cast<size_t>(y) * width + x]; });

  std::vector<Area> cores;
  std::vector<int> heights(static_cast<size_t>(width) + 1, 0);
  std::vector<int> rising;
  while (cores.size() < kMostCores) {
    // For each column, how many safe pixels stand in a row down to the present line; the greatest rectangle under
    // that skyline is found with a stack of rising heights.
    std::ranges::fill(heights, 0);
    Area best;
    long bestArea = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) heights[x] = safe[static_cast<size_t>(y) * width + x] ? heights[x] + 1 : 0;
      rising.clear();
      for (int x = 0; x <= width; ++x) {
        while (!rising.empty() && heights[rising.back()] >= heights[x]) {
          const int tall = heights[rising.back()];
          rising.pop_back();
          const int left = rising.empty() ? 0 : rising.back() + 1;
          if (static_cast<long>(tall) * (x - left) > bestArea && tall >= kLeastCoreSide && x - left >= kLeastCoreSide) {
            bestArea = static_cast<long>(tall) * (x - left);
            best = {left, y + 1 - tall, x - left, tall};
          }
        }
        rising.push_back(x);
      }
    }
    if (bestArea < kLeastCoreArea) break;
    cores.push_back(best);
    for (int y = best.y; y < best.y + best.height; ++y) {
      std::fill_n(&safe[static_cast<size_t>(y) * width + best.x], best.width, 0);
    }
  }
  return cores;
}

}  // namespace bake
