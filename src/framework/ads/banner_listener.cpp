/*
 * Turns the ads manager's banner state into a pixel size and a screen anchor, to which parts of
 * the scene adapt. A listener reads that state when it is enabled and again at each ads or banner
 * event, so one that was disabled meanwhile catches up on its return. Of the two derived
 * listeners, one places a collider in world space and the other raises a canvas element.
 */
#include "framework/ads/banner_listener.h"

#include <algorithm>

#include "engine/device/screen.h"
#include "framework/ads/ads_manager.h"
#include "framework/ui/get_screen.h"

namespace QEL::ADS {

using namespace engine;

Vec2 BannerListener::AnchorOf(AdPosition position) {
  switch (position) {
    case AdPosition::TopCenter:
      return {0.5f, 1};
    case AdPosition::TopLeft:
      return {0, 1};
    case AdPosition::TopRight:
      return {1, 1};
    case AdPosition::BottomCenter:
      return {0.5f, 0};
    case AdPosition::BottomRight:
      return {1, 0};
    // `BottomLeft` ends up here, and so does `Undefined`.
    default:
      return {0, 0};
  }
}

void BannerListener::OnEnable() {
  UpdateBannerPanel();
  AdsManager::OnAdsEnabled().Add({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerHidden().Add({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerShown().Add({this, &BannerListener::UpdateBannerPanel});
}

void BannerListener::OnDisable() {
  AdsManager::OnAdsEnabled().Remove({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerHidden().Remove({this, &BannerListener::UpdateBannerPanel});
  AdsManager::OnBannerShown().Remove({this, &BannerListener::UpdateBannerPanel});
}

void BannerListener::UpdateBannerPanel() {
  if (AdsManager::GetBannerVisible())
    return BannerUpdated(AdsManager::GetBannerSizeInPX(), AnchorOf(AdsManager::GetAdPos()));
  BannerUpdated({0, 0}, {0.5f, 0});
}

void BannerPannelCollider::Describe(Fields& fields) { fields.Optional("margin", _margin); }

void BannerPannelCollider::Awake() {
  _collider2d = Get<BoxCollider>();
  _mainCamera = GetScreen::FindCamera();
}

void BannerPannelCollider::BannerUpdated(Vec2 size, Vec2 anchor) {
  if (!_collider2d) return;
  Vec2 extent{0};
  Vec2 point{0};
  if (_mainCamera) {
    const Vec2 origin = _mainCamera->ScreenToWorld({0, 0});
    extent = glm::abs(_mainCamera->ScreenToWorld(size) - origin);
    point = _mainCamera->ScreenToWorld(anchor * Screen::Size());
  }
  // The margin is a share of the height on both axes: at 0.2, a banner of 6 by 1 gets a box of 6.2
  // by 1.2.
  _collider2d->SetSize({extent.x + extent.y * _margin, extent.y + extent.y * _margin});
  // Moves the centre inward from the anchor: an anchor of 0 adds half the extent, 1 takes half
  // away and 0.5 changes nothing.
  _collider2d->SetOffset({(1 - 2 * anchor.x) * extent.x / 2, (1 - 2 * anchor.y) * extent.y / 2});
  GetObject().SetPosition(point);
}

void BannerClearance::Describe(Fields& fields) { fields.Optional("gap", _gap); }

void BannerClearance::Awake() {
  RectTransform::Of(GetObject());
  _rect = Get<RectTransform>();
  _canvas = GetObject().GetInParent<Canvas>();
  _restingY = _rect->AnchoredPosition().y;
}

void BannerClearance::BannerUpdated(Vec2 size, Vec2 anchor) {
  if (!_rect) return;
  const bool below = anchor.y == 0 && size.y > 0;
  const float scale = _canvas ? _canvas->ScaleFactor() : 1.f;
  // Pixels become canvas units: 100 pixels at scale 2 with a gap of 12 give a lift of 62. It is
  // added to the height stored in `Awake`, so repeated calls don't add up.
  const float lift = below ? size.y / std::max(scale, 1e-3f) + _gap : 0.f;
  _rect->SetAnchoredPosition({_rect->AnchoredPosition().x, _restingY + lift});
}

}  // namespace QEL::ADS
