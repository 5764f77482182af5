#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/kit/camera/screen_shape.h"

// Placing objects by the shape of the screen.

namespace Game::Configuration {

using AspectRatio = Resolution;

namespace AspectRatioScript {

/// The screen's shape when this was first asked; `_20x9` when it is none of the six.
AspectRatio GetAspectRatio();

}  // namespace AspectRatioScript

/// An object's pose on one shape of screen.
struct Data {
  void Describe(engine::Fields& fields);

  AspectRatio aspectRatio = AspectRatio::_16x9;
  engine::Vec3 m_LocalPosition{0};
  engine::Vec2 m_LocalScale{1};
  engine::Vec3 m_LocalRotation{0};  ///< degrees about x, y and the depth
};

/// Gives its object the pose listed for this screen, if one is.
class ConfigureObject final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("data", m_Data); }

 private:
  void Awake() override;
  void Place(engine::Vec3 position);

  std::vector<Data> m_Data;
};

}  // namespace Game::Configuration

namespace Game {

/// Keeps a piece of the interface near the left edge on four common displays.
class ConfigureObjects final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("part", _part); }

 private:
  void Start() override;

  engine::Ref<engine::Object> _part;
};

}  // namespace Game
