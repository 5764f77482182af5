#pragma once

#include "engine/engine.h"
#include "engine/physics/colliders.h"
#include "engine/render/camera.h"
#include "engine/services/ad_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace QEL::ADS {

/// Told the banner's size in pixels and its anchor on the screen whenever it shows or hides, or ads are switched on
/// or off. A hidden banner is a zero size at the bottom centre.
class BannerListener : public engine::Component {
 public:
  virtual void BannerUpdated(engine::Vec2 /*size*/, engine::Vec2 /*anchor*/) {}
  void UpdateBannerPanel();

  /// The screen anchor of a banner position, as fractions of the screen.
  static engine::Vec2 AnchorOf(engine::AdPosition position);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

/// Keeps a box collider over the banner, so that taps meant for it never reach the game below.
class BannerPannelCollider final : public BannerListener {
 public:
  void Describe(engine::Fields& fields) override;
  void BannerUpdated(engine::Vec2 size, engine::Vec2 anchor) override;

 private:
  void Awake() override;

  float _margin = 0.2f;
  engine::Ref<engine::BoxCollider> _collider2d;
  engine::Ref<engine::Camera> _mainCamera;
};

/// Lifts a piece of interface above a banner at the bottom of the screen and lets it down again when the banner goes,
/// so that no banner ever covers something a child taps. Only the height changes: the piece may slide sideways freely.
class BannerClearance final : public BannerListener {
 public:
  void Describe(engine::Fields& fields) override;
  void BannerUpdated(engine::Vec2 size, engine::Vec2 anchor) override;

 private:
  void Awake() override;

  /// Room kept between the banner and the piece, in the canvas's units.
  float _gap = 12;
  engine::Ref<engine::RectTransform> _rect;
  engine::Ref<engine::Canvas> _canvas;
  float _restingY = 0;
};

}  // namespace QEL::ADS
