#pragma once

#include "engine/scene/component.h"

// Layers that seem far away because they do not keep pace with the camera.

namespace Game {

/// Goes along with a share of the camera's sideways travel: none at `paralax` 1, all of it at 0.
class Paralax final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override { _startX = GetObject().Position().x; }
  void Update() override;

  engine::Ref<engine::Object> _camera;
  float _paralax = 0.9f;
  float _startX = 0;
};

/// Slides against the camera's travel; the smaller `scrollSpeed` is, the farther.
class ZAR_NotInfinite_CameraFollow final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override;
  void Start() override;
  void FixedUpdate() override;

  float _scrollSpeed = 0.2f;
  bool _isHorizontalScroll = false;
  bool _isVerticalScroll = false;
  engine::Ref<engine::Object> _theCharacter;
  engine::Ref<engine::Object> _theCam;
  float _smoothing = 1;
  engine::Vec2 _previousCamPos{0};
};

/// Scrolls the repeating picture of the sprite or mesh on its object as a target travels, by so many tiles a unit.
class ZAR_Infinite_CamFollow final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void FixedUpdate() override;
  engine::Vec2 Scrolled(engine::Vec2 offset) const;

  engine::Ref<engine::Object> _followTarget;
  float _horizontalScrollSpeed = 0.2f;
  float _verticalScrollSpeed = 0.2f;
  bool _isHorizontalScroll = false;
  bool _isVerticalScroll = false;
};

}  // namespace Game
