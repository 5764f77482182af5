/*
 * Carries a bar item on the finger, from press to release. OnPress makes it visible and raises its
 * draw order, OnDrag moves it and looks for a customer beneath, and OnRelease either serves it or
 * sends it back. _isClickable stays false from release until Rest, so a product still shrinking or
 * flying home can't be picked up again.
 */
#include "games/beach-pool/snack-bar/product.h"

#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "games/beach-pool/snack-bar/customer.h"

namespace BeachFeeding {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr int kLiftedOrder = 10;
constexpr float kServeSeconds = 0.2f;
constexpr float kReturnSeconds = 0.5f;
constexpr char kRefusedSound[] = "fx-1";

}  // namespace

void ProductInfo::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Required("type", type);
}

void Product::Describe(Fields& fields) {
  fields.Required("info", _info);
  fields.Optional("offset", _offset);
  fields.Required("renderer", _renderer);
  fields.Required("collider", _collider);
}

void Product::Start() {
  _startPoint = GetObject().LocalPosition();  // on the bar, which may be laid out for the screen after this
  _startScale = GetObject().LocalScale();
  _startOrder = _renderer->Order();
  _renderer->SetEnabled(false);
}

void Product::OnPress(const Touch& /*touch*/) {
  if (!_isClickable) return;
  _isDragged = true;
  _lastPoint = GetObject().Position();
  _renderer->SetEnabled(true);
  _renderer->SetOrder(_startOrder + kLiftedOrder);
  _onTap.Raise();
}

void Product::OnDrag(const Touch& touch) {
  if (!_isDragged) return;
  // With the default offset of (-1, 1), a finger at (3, 2) holds the product at (2, 3).
  GetObject().SetPosition(touch.world + _offset);
  GetObject().SetDepth(0);
  FindCustomer();
}

void Product::FindCustomer() {
  // Once over a customer it stays theirs until it has left them, even where another stands close by.
  if (_customer && _customer->TakeOrderCollider()->IsActiveAndEnabled() &&
      _customer->TakeOrderCollider()->Overlaps(*_collider)) {
    return;
  }
  _customer = nullptr;
  for (const auto& piece : _collider->Pieces()) {
    for (const auto& other : Physics::Overlap(piece)) {
      // A customer counts only when the collider that was hit is the one TakeOrderCollider
      // returns; the first match wins.
      if (const auto customer = other->GetObject().Get<Customer>();
          customer && customer->TakeOrderCollider() == other) {
        _customer = customer;
        return;
      }
    }
  }
}

void Product::OnRelease(const Touch& /*touch*/) {
  if (!_isDragged) return;
  _isDragged = false;
  _renderer->SetOrder(_startOrder);
  _isClickable = false;
  if (_customer && _customer->CheckProduct(*this)) {
    _customer->TakeProduct(*this);
    ScaleTo(GetObject(), 0, kServeSeconds).OnComplete({this, &Product::Served});
  } else {
    AudioController::PlaySound(kRefusedSound);
    _customer = nullptr;
    // Back to where the press found it, in world space, whereas Served uses the local place saved
    // by Start.
    MoveTo(GetObject(), _lastPoint, kReturnSeconds).SetEase(Ease::OutCubic).OnComplete({this, &Product::Refused});
  }
}

void Product::Served() {
  _customer = nullptr;
  // The serving tween shrank it to 0, so the scale has to come back before the next carry.
  GetObject().SetLocalScale(_startScale);
  GetObject().SetLocalPosition(_startPoint);
  Rest();
}

void Product::Refused() { Rest(); }

void Product::Rest() {
  _renderer->SetEnabled(false);
  _isClickable = true;
}

}  // namespace BeachFeeding
