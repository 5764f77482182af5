#pragma once

#include "engine/physics/colliders.h"
#include "engine/physics/touch.h"
#include "engine/render/sprite_renderer.h"

namespace BeachFeeding {

class Customer;

/// What a product is for: something to drink, or something to eat.
enum class Products { drink, food };

/// One thing that the bar sells. Its picture is also what tells it apart.
struct ProductInfo {
  engine::Asset<engine::Picture> icon;
  Products type = Products::drink;

  void Describe(engine::Fields& fields);
  bool operator==(const ProductInfo& other) const { return icon == other.icon && type == other.type; }
};

/// A drink or a snack that the child carries from the bar to a customer. At rest it is invisible over the bar's own
/// picture of it; it shows while it is dragged and on its way back.
class Product final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override;

  const ProductInfo& Info() const { return _info; }
  bool Compare(const ProductInfo& other) const { return _info == other; }
  bool IsClickable() const { return _isClickable; }
  /// The customer under it while it is carried; empty over anybody else.
  engine::Ref<Customer> Target() const { return _customer; }

  /// Raised as it is picked up.
  engine::Event<>& OnTap() { return _onTap; }

 private:
  void Start() override;
  void OnPress(const engine::Touch& touch) override;
  void OnDrag(const engine::Touch& touch) override;
  void OnRelease(const engine::Touch& touch) override;

  void FindCustomer();
  void Served();
  void Refused();
  void Rest();

  ProductInfo _info;
  engine::Vec2 _offset{-1, 1};
  engine::Ref<engine::SpriteRenderer> _renderer;
  engine::Ref<engine::Collider> _collider;

  bool _isDragged = false;
  bool _isClickable = true;
  engine::Vec2 _lastPoint{0};
  engine::Vec2 _startPoint{0};
  engine::Vec2 _startScale{1};
  engine::Ref<Customer> _customer;
  int _startOrder = 0;
  engine::Event<> _onTap;
};

}  // namespace BeachFeeding
