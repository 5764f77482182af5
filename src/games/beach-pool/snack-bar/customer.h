#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/physics/colliders.h"
#include "engine/render/particles/particle_system.h"
#include "games/beach-pool/snack-bar/product.h"

namespace BeachFeeding {

/// One thing of an order, and whether it has been handed over.
struct ProductsSet {
  ProductInfo product;
  bool isCompleted = false;
};

/// What a customer wants this time: one thing, or a drink and a snack. Empty between orders.
class Order {
 public:
  /// Thinks of an order fitting the game's difficulty; the first order of a game is the bar's first product.
  void GenerateOrder(int maxNumberOfProducts);
  /// Ticks off the first open item of that kind; true when there was one.
  bool TrySatisfied(const Product& product);
  void ClearOrder();

  /// Whether some open item is of that kind.
  bool Wants(const Product& product) const;
  const std::vector<ProductsSet>& OrderProducts() const { return _orderProducts; }

  /// Raised once, as the last item is ticked off.
  engine::Event<>& Oncomplete() { return _oncomplete; }

 private:
  std::vector<ProductsSet> _orderProducts;
  bool _isCompleted = false;
  engine::Event<> _oncomplete;
};

/// A customer of the snack bar: walks up, waves, shows its order in a bubble, ticks off what it gets, and goes off
/// happy or sad.
class Customer final : public engine::Component {
 public:
  static constexpr char MOUTH_SLOT_ATTACHMENT[] = "Mouth";
  static constexpr char SAD_MOUTH_ATTACHMENT[] = "SadCloseMouthMiddle";
  static constexpr char SMILE_MOUTH_ATTACHMENT[] = "SmileCloseMouthBig";
  static constexpr char HAPPY_WALK_ANIMATION[] = "MapWalk";
  static constexpr char REACTION_SAD_ANIMATION[] = "IceCreamSad";
  static constexpr char REACTION_HAPPY_ANIMATION[] = "IceCreamHappy";
  static constexpr char REACTION_ANIMATION[] = "HandWave";

  void Describe(engine::Fields& fields) override;

  /// Walks up to the place in front of the bar and orders there.
  void WalkToOrderPoint(const engine::Object& point);
  /// Whether it still wants a thing of that kind; if so, it shows its joy at once.
  bool CheckProduct(const Product& product);
  void TakeProduct(const Product& product);
  /// Ends the present visit, pleased or not.
  void CustomerReaction(bool isSatisfied);
  /// Freezes it where it is, at the end of the game.
  void Stop();

  bool CanTakeOrder() const { return _canTakeOrder; }
  const Order& GetOrder() const { return _order; }
  engine::Ref<engine::BoxCollider> TakeOrderCollider() const { return _takeOrderCollider; }

  /// Raised when it has reached a leave point.
  engine::Event<>& OnLeave() { return _onLeave; }

 private:
  void Validate() const override;
  void Start() override;
  void OnDestroy() override;

  engine::Routine Arrive(float x);
  engine::Routine Attention(engine::Ref<engine::TrackEntry> idle);
  engine::Routine WaitTimer();
  engine::Routine React(engine::Ref<engine::TrackEntry> reaction, bool isSatisfied);
  engine::Routine WalkOff(float x);
  engine::Routine Walk(float x, float duration);

  void OnOrderComplete();
  void ShowOrder();
  void HideOrder();
  void HideOrderIcons();
  void UpdateIcons();
  void Leave(std::string_view mouth);
  void LeaveWithSmile();
  std::string GetAnyAnimation(const std::vector<std::string>& names) const;

  engine::Ref<engine::SkeletonAnimation> _anim;
  float _waitTime = 12;
  engine::Ref<engine::Object> _cloud;
  std::vector<engine::Ref<engine::SpriteRenderer>> _icons;
  engine::Ref<engine::SpriteRenderer> _iconMiddle;
  engine::Ref<engine::Object> _midleOkIcon;
  std::vector<engine::Ref<engine::Object>> _okIcons;
  engine::Ref<engine::ParticleSystem> _heartsEffect;
  engine::Ref<engine::BoxCollider> _takeOrderCollider;
  std::vector<std::string> _idleAnimations{"IceCream_idle", "MapIdle1"};

  Order _order;
  bool _canTakeOrder = false;
  engine::RoutineHandle _corutine;
  engine::RoutineHandle _attention;
  engine::Event<> _onLeave;
};

}  // namespace BeachFeeding
