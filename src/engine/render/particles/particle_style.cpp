/*
 * Gives particles their random properties at birth and later works out pose and colour from their
 * age alone. Make is the one place that draws random numbers; PoseOf and ColorOf change nothing,
 * so they may be called at any time and in any order. Lengths and speeds are in the space of the
 * emitter's frame, which PoseOf applies last.
 */
#include "engine/render/particles/particle_style.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kFullTurn = 2 * kPi;
/// With less drag than this, the formula for it loses its precision.
constexpr float kLeastDrag = 0.01f;

float FactorAt(const Curve& curve, float life) { return curve.IsEmpty() ? 1 : curve.Evaluate(life); }

// Blends between the keys on either side of `life` and holds the end colours beyond them. With
// keys at 0.2 and 0.6, a life of 0.3 is a quarter of the way from the first to the second.
Color ColorAt(const std::map<float, Color>& keys, float life) {
  if (keys.empty()) return kWhite;
  const auto next = keys.upper_bound(life);
  if (next == keys.begin()) return next->second;
  const auto last = std::prev(next);
  return next == keys.end() ? last->second
                            : Lerp(last->second, next->second, InverseLerp(last->first, next->first, life));
}

/// A point of the shape, as if its area reached from -1 to 1 each way.
Vec2 PointIn(EmitterShape shape, float turns, RandomSource& random) {
  if (shape == EmitterShape::Box) return {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  // The square root spreads points evenly over the disc: a draw of 0.25 gives radius 0.5, and the
  // circle within that radius holds a quarter of the area. A ring keeps radius 1.
  return Rotated({shape == EmitterShape::Disc ? std::sqrt(random.Value()) : 1, 0}, 360 * turns);
}

}  // namespace

void Codec<Spread>::Read(const Data& data, Spread& spread) {
  const Vec2 ends = data.As<Vec2>();
  spread = {ends.x, ends.y};
}

void ParticleStyle::Describe(Fields& fields) {
  fields.Optional("pictures", pictures);
  fields.Optional("colors", colors);
  fields.Optional("lifetime", lifetime);
  fields.Optional("shape", shape);
  fields.Optional("area", area);
  fields.Optional("speed", speed);
  fields.Optional("direction", direction);
  fields.Optional("gravity", gravity);
  fields.Optional("drag", drag);
  fields.Optional("sway", sway);
  fields.Optional("swayRate", swayRate);
  fields.Optional("size", size);
  fields.Optional("rotation", rotation);
  fields.Optional("spin", spin);
  fields.Optional("align", align);
  fields.Optional("flutter", flutter);
  fields.Optional("sizeOverLife", sizeOverLife);
  fields.Optional("widthOverLife", widthOverLife);
  fields.Optional("heightOverLife", heightOverLife);
  fields.Optional("alphaOverLife", alphaOverLife);
  fields.Optional("colorOverLife", colorOverLife);
}

// With a `direction`, the share from `fan` picks the heading and the place is random: a fan of
// 0.25 to 0.5 over 0 to 180 degrees gives 45 to 90. Without one, the share picks the place round a
// disc or ring, and the heading points outward from the centre. A box without a direction makes no
// use of the share.
Particle ParticleStyle::Make(const Affine& frame, RandomSource& random, Spread fan) const {
  const float share = fan.Draw(random);
  const Vec2 point = PointIn(shape, direction ? random.Value() : share, random);
  const Vec2 heading = direction ? Rotated({1, 0}, Lerp(direction->least, direction->most, share)) : Normalized(point);
  // The braces are evaluated in order, so moving a field changes which random number it gets.
  // `picture` is a bare pointer to an asset that the style's list holds.
  return {.lifetime = lifetime.Draw(random),
          .frame = frame,
          .start = point * area / 2.f,
          .velocity = heading * speed.Draw(random),
          .size = size.Draw(random),
          .rotation = rotation.Draw(random),
          .spin = spin.Draw(random),
          .phase = random.Value(),
          .color = colors.empty() ? kWhite : random.Pick(colors),
          .picture = pictures.empty() ? nullptr : &*random.Pick(pictures)};
}

Affine ParticleStyle::PoseOf(const Particle& particle, const Affine& frame) const {
  const float age = particle.age;
  const float life = age / particle.lifetime;

  // Flight under gravity and drag, solved exactly. Gravity pulls down the screen however the emitter is turned.
  const Vec2 pull = Normalized(frame.Inverse().Direction({0, -1})) * gravity;
  // `coasted` is how far a starting speed of 1 has carried the particle, and `fallen` how far a
  // pull of 1 has. At age 2 with drag 0.5 they are about 1.26 and 1.47, against 2 and 2 without
  // drag.
  const float coasted = drag < kLeastDrag ? age : (1 - std::exp(-drag * age)) / drag;
  const float fallen = drag < kLeastDrag ? age * age / 2 : (age - coasted) / drag;
  Vec2 place = particle.start + particle.velocity * coasted + pull * fallen;
  // The swing grows from nothing over its first cycle, so that a particle with a random phase does
  // not jump aside at birth.
  if (sway != 0) place.x += sway * Clamp01(age * swayRate) * std::sin(kFullTurn * (particle.phase + age * swayRate));

  float rotation = particle.rotation + particle.spin * age;
  // The derivative of the flight above, which is the velocity at this age; the sway is left out of
  // it.
  if (align) rotation += AngleOf(particle.velocity * (1 - drag * coasted) + pull * coasted);

  Vec2 scale(FactorAt(widthOverLife, life), FactorAt(heightOverLife, life));
  scale *= particle.size * FactorAt(sizeOverLife, life);
  // The cosine passes through zero to negative, which flips the picture like a tumbling leaf. The
  // phase also varies the pace: at 0.25 it is 0.75 of `flutter`.
  if (flutter != 0) scale.y *= std::cos(kFullTurn * (particle.phase + age * flutter * (0.5f + particle.phase)));
  return frame * Affine::Of(place, rotation, scale);
}

Color ParticleStyle::ColorOf(const Particle& particle) const {
  const float life = particle.age / particle.lifetime;
  return particle.color * ColorAt(colorOverLife, life) * kWhite.WithAlpha(Clamp01(FactorAt(alphaOverLife, life)));
}

}  // namespace engine
