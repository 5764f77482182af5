#include "games/beach-pool/drops/bottle.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"

namespace Cafe {

using namespace engine;

namespace {

/// How much of the surface is gone when the bottle is empty.
constexpr float kShrinkWhenEmpty = 0.9f;

}  // namespace

void Bottle::Describe(Fields& fields) {
  fields.Required("oval", oval);
  fields.Required("drink", drink);
  fields.Required("topPointDrink", topPointDrink);
  fields.Required("bottomPointDrink", bottomPointDrink);
  fields.Required("drop", drop);
}

void Bottle::Validate() const {
  if (topPointDrink->LocalPosition().y <= bottomPointDrink->LocalPosition().y)
    throw std::runtime_error("a bottle's full mark must stand above its empty one");
}

void Bottle::Awake() { startPositionOval = oval->LocalPosition().y; }

void Bottle::Init(int count) {
  tempCountDrop = countDrop = count;
  stepMovement = (topPointDrink->LocalPosition().y - bottomPointDrink->LocalPosition().y) / static_cast<float>(count);
  stepScale = kShrinkWhenEmpty / static_cast<float>(count);
}

void Bottle::Reset() {
  // A drip that is still sinking the juice would otherwise pull it down again after the refill.
  Tweens::Of(drink).Kill();
  Tweens::Of(oval).Kill();
  LocalMoveYTo(drink, topPointDrink->LocalPosition().y, kRefillSeconds).SetEase(Ease::Linear);
  LocalMoveYTo(oval, startPositionOval, kRefillSeconds).SetEase(Ease::Linear);
  ScaleTo(oval, 1, kRefillSeconds).SetEase(Ease::Linear);
  tempCountDrop = countDrop;
}

void Bottle::FallingDrop(float outflowSpeed, float formingDropSpeed, float fallingDropSpeed) {
  // Worked out from the drops gone, so that a drip that comes before the last has ended still lands on its step.
  const float gone = static_cast<float>(countDrop - tempCountDrop + 1);
  LocalMoveYTo(drink, topPointDrink->LocalPosition().y - stepMovement * gone, outflowSpeed).SetEase(Ease::Linear);
  LocalMoveYTo(oval, startPositionOval - stepMovement * gone, outflowSpeed).SetEase(Ease::Linear);
  ScaleTo(oval, 1 - stepScale * gone, outflowSpeed).SetEase(Ease::Linear);
  drop->StartFalling(formingDropSpeed, fallingDropSpeed);
  --tempCountDrop;
}

std::optional<Color> Bottle::JuiceColor() const {
  const auto paint = drink->Get<SpriteRenderer>();
  if (!paint) return std::nullopt;
  return paint->GetColor();
}

}  // namespace Cafe
