#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/picture.h"
#include "engine/tween/curve.h"

namespace engine {

/// A number that is drawn anew for each particle. As a field it is `[least, most]`, or one number.
struct Spread {
  float least = 0;
  float most = least;

  float Draw(RandomSource& random) const { return least == most ? least : Lerp(least, most, random.Value()); }
};

template <>
struct Codec<Spread> {
  static void Read(const Data& data, Spread& spread);
};

/// Where in an emitter's area particles are born.
enum class EmitterShape { Box, Disc, Ring };

/// One particle as it was born. Where it is and how it looks follow from its age, and are worked out only to draw it.
struct Particle {
  float age = 0;
  float lifetime = 0;
  /// The emitter's pose at its birth. The rest is in that space.
  Affine frame;
  Vec2 start{0};
  Vec2 velocity{0};
  float size = 1;
  float rotation = 0;
  float spin = 0;
  /// Keeps its swaying and fluttering out of step with the others'.
  float phase = 0;
  Color color;
  /// One of its style's.
  const Picture* picture = nullptr;
};

/// How particles are born, move and look; docs/content/particles.md explains each field.
struct ParticleStyle {
  std::vector<Asset<Picture>> pictures;
  std::vector<Color> colors;
  Spread lifetime{1};

  EmitterShape shape = EmitterShape::Disc;
  Vec2 area{0};
  Spread speed{0};
  std::optional<Spread> direction;
  float gravity = 0;
  float drag = 0;
  float sway = 0;
  float swayRate = 1;

  Spread size{1};
  Spread rotation{0};
  Spread spin{0};
  bool align = false;
  float flutter = 0;
  Curve sizeOverLife;
  Curve widthOverLife;
  Curve heightOverLife;
  Curve alphaOverLife;
  std::map<float, Color> colorOverLife;

  void Describe(Fields& fields);

  /// A new particle of an emitter with that pose. `fan` is the part, within 0 to 1, of all directions that it may take.
  Particle Make(const Affine& frame, RandomSource& random, Spread fan = {0, 1}) const;
  /// Maps the particle's picture to the world, with `frame` as the emitter's pose.
  Affine PoseOf(const Particle& particle, const Affine& frame) const;
  Color ColorOf(const Particle& particle) const;
};

}  // namespace engine
