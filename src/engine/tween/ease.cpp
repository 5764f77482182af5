#include "engine/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.70158f;  // swings a tenth past the end
constexpr float kElasticPeriod = 0.3f;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t) * Quad(t); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }
float Back(float t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }
float Elastic(float t) { return Expo(t) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); }

/// Three hops, each twice as long and four times as high as the last, and then the rise of a fourth.
float Bounce(float t) {
  constexpr float kHalfFirstHops = 22;  // the whole time, in halves of the first hop
  const float time = t * kHalfFirstHops;
  float start = 0;
  float half = 1;
  while (time > start + 2 * half) {
    start += 2 * half;
    half *= 2;
  }
  return (Quad(half) - Quad(time - start - half)) / Quad(8);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are made by mirroring it.
constexpr std::array kFamilies{Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce};
enum Form { kIn, kOut, kInOut, kFormCount };

}  // namespace

float Eased(Ease ease, float t) {
  if (t >= 1) return 1;
  if (t <= 0 || ease == Ease::Step) return 0;
  if (ease == Ease::Linear) return t;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto in = kFamilies.at(index / kFormCount);
  if (index % kFormCount == kIn) return in(t);
  if (index % kFormCount == kOut) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace engine
