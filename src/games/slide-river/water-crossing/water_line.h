#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/picture.h"
#include "engine/render/sprite_renderer.h"

namespace WaterCrossing {

/// A stream that the family jumps across: the four points that a log passes in turn (where it comes into view in the
/// waterfall, where the danger zone begins, where it ends, where the log is gone), and the logs in that zone now.
struct WaterLine {
  static constexpr int kPoints = 4;

  std::vector<engine::Ref<engine::Object>> points;
  int woodsInDamageArea = 0;

  void Describe(engine::Fields& fields);

  /// Where that point is in the world.
  engine::Vec2 operator[](int point) const { return points.at(point)->Position(); }
  /// Whether every point is there.
  bool IsComplete() const;

  void EnterWood() { ++woodsInDamageArea; }
  void ExitWood() {
    if (woodsInDamageArea > 0) --woodsInDamageArea;
  }
  /// Whether a jump across may be made now.
  bool IsFreeWay() const { return woodsInDamageArea <= 0; }
};

/// A log on a stream. It rises out of the falling water and grows, rushes through the danger zone, then drifts off
/// behind what stands on the water, shrinking, and is gone.
class WoodOnWaterMg4 final : public engine::Component {
 public:
  // Speeds in units a second, and growth in scale a second.
  static constexpr float kRiseSpeed = 2;
  static constexpr float kRushSpeed = 4;
  static constexpr float kDriftSpeed = 1;
  static constexpr float kGrowth = 0.26f;
  static constexpr float kShrinking = 0.05f;
  /// Its height grows first, and its width only once the height is past this.
  static constexpr float kHeightBeforeWidth = 0.3f;
  static constexpr engine::Vec2 kFirstScale{0.3f, 0.01f};
  /// Once past the danger zone it goes behind the blocks and the family.
  static constexpr int kDriftingOrder = -10;

  /// Sets off on the stream, which belongs to `keeper`: the log is gone as soon as that is. A stream without all its
  /// points is refused, with an error, and the log with it.
  void Activate(WaterLine& waterline, engine::Asset<engine::Picture> sprite, engine::AnyOwner keeper);

 private:
  void Awake() override;
  engine::Routine Float(WaterLine* line, engine::Asset<engine::Picture> sprite, engine::AnyOwner keeper);

  engine::Ref<engine::SpriteRenderer> _renderer;
};

}  // namespace WaterCrossing
