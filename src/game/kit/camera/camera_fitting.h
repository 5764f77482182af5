#pragma once

#include <optional>
#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

// Ways to fit the camera on the same object to the screen. Each acts once, unless it says otherwise.

namespace Game {

/// Chooses one of three sizes, for a very wide, a wide and a squarish screen. A size of 0 keeps the camera's own.
/// With `followsWindow` it chooses again whenever the screen changes size. A screen squarer than all three keeps the
/// camera as it is, unless `keepsWidthWhenSquarer` widens the squarish size so that such a screen shows just as much
/// from side to side.
class CameraAspectResizer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void Resize();

 private:
  struct Fit {
    std::string_view shape;
    float size;
  };

  void Start() override;
  void FollowWindow();
  /// None for a screen that is narrower than all three, unless its width is kept.
  std::optional<Fit> FitFor(float aspect) const;

  float _for21x9 = 0;
  float _for16x9 = 0;
  float _for4x3 = 0;
  bool _followsWindow = false;
  bool _keepsWidthWhenSquarer = false;
  engine::Ref<engine::Camera> _camera;
  float _defaultCameraSize = 0;
  float _chosenSize = 0;
};

/// Zooms so that a sprite fills the view.
class CameraFitSprite final : public engine::Component {
 public:
  /// The sprite covers the whole screen, or just spans its width or its height.
  enum class FitType { Full, Horizontal, Vertical };

  void Describe(engine::Fields& fields) override;
  void FitSprite();

 private:
  void Awake() override { FitSprite(); }

  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  FitType _fitType = FitType::Full;
};

/// Takes the place and the size that another camera has when the scene starts.
class CameraParametersCopier final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("referenceCamera", _referenceCamera); }

 private:
  void Start() override;

  engine::Ref<engine::Camera> _referenceCamera;
};

}  // namespace Game
