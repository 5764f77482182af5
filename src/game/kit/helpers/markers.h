#pragma once

#include "engine/scene/component.h"

// Records and components that only carry what a scene says about an object.

namespace Game {

/// How far to the left and to the right something may go.
struct Bounders {
  int minX = 0;
  int maxX = 0;

  void Describe(engine::Fields& fields) {
    fields.Required("minX", minX);
    fields.Required("maxX", maxX);
  }
};

class MoveBanner final : public engine::Component {};

/// A target for buttons whose sounds need no releasing, since they end with their scene.
class AudioRelease final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Action("RealeseSoudns", this, &AudioRelease::RealeseSoudns); }
  void RealeseSoudns() {}
};

}  // namespace Game

namespace Line {

/// Says whether a vine has been cut.
class LianSpecialEdition final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Optional("isCutted", _isCutted); }

 private:
  bool _isCutted = false;
};

}  // namespace Line
