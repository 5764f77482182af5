#pragma once

#include "engine/engine.h"

namespace QEL {

/// Sizes the camera on its object, once, for a screen whose shape is not the one that the scene was made for.
class SmartAspectRatio final : public engine::Component {
 public:
  /// The rule for screens at least as wide as `x` to `y`.
  struct Aspect {
    int x = 16;
    int y = 9;
    /// 0 keeps the height that the camera sees, 2 keeps the width, and 1 is halfway.
    float type = 0;

    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) override;

  /// The camera's size for a screen of that aspect; `fraction` is an `Aspect::type`.
  static float SizeForAspect(float size, float aspect, float fraction, float defaultAspect);

 private:
  void Validate() const override;
  void Awake() override;

  int _defaultAspectX = 16;
  int _defaultAspectY = 9;
  /// From the widest down; the first that fits is used.
  std::vector<Aspect> _aspects = {{13, 6, 1},  {37, 18, 1}, {18, 9, 1}, {16, 9, 0},
                                  {17, 10, 2}, {16, 10, 2}, {3, 2, 1},  {4, 3, 1}};
};

}  // namespace QEL
