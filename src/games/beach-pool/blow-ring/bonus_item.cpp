/*
 * Makes a token that sweeps up and down and hands a random effect to a racer. Start sets off the
 * sweep at once and SetUp a moment later, which draws the effect from the controller's list. The
 * first racer to touch the token takes the effect, and the token is then destroyed.
 */
#include "games/beach-pool/blow-ring/bonus_item.h"

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "games/beach-pool/blow-ring/blow_scaper_scene_controller.h"

namespace BlowScaper {

using namespace engine;

namespace {

constexpr float kSetUpDelay = 0.1f;
constexpr float kDestroyDelay = 0.01f;

}  // namespace

void BonusEffect::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Optional("back", back);
  fields.Optional("backGroundColor", backGroundColor);
  fields.Optional("bonusForce", bonusForce);
  fields.Optional("isExplosion", isExplosion);
  fields.Optional("isExplsionShield", isExplsionShield);
}

void BonusItem::Describe(Fields& fields) {
  fields.Optional("moveSpeed", moveSpeed);
  fields.Required("icon", icon);
  fields.Optional("backGround", backGround);
}

void BonusItem::Start() {
  DelayedCall(kSetUpDelay, {this, &BonusItem::SetUp});
  Sweep(Random().Range(0, 2) == 0);
}

void BonusItem::SetUp() {
  const auto controller = BlowScaperSceneController::Instance();
  if (!controller || controller->AllBonuses().empty()) return;
  GetObject().SetPosition({GetObject().Position().x, controller->MiddleHeight()});
  effect = Random().Pick(controller->AllBonuses());
  icon->SetPicture(effect.icon);
  if (backGround) backGround->SetPicture(effect.back);
}

void BonusItem::Sweep(bool up) {
  const auto controller = BlowScaperSceneController::Instance();
  if (!controller) return;
  const float height = up ? controller->TopHeight() : controller->LowerHeight();
  // The speed is a duration: at 2, up and down again takes 4 seconds, and a first sweep from
  // midway lasts as long as a full one. Each end starts the opposite sweep.
  MoveTo(GetObject(), Vec2(GetObject().Position().x, height), moveSpeed)
      .SetEase(Ease::Linear)
      .OnComplete({this, [this, up] { Sweep(!up); }});
}

void BonusItem::OnTriggerEnter(Collider& other) {
  if (isTaked) return;
  const auto racer = other.GetObject().GetInParent<BlowCircleCharacter>();
  if (!racer) return;
  // Destruction comes a moment later, so this flag keeps a second contact from giving the effect
  // again.
  isTaked = true;
  racer->TakeBonus(effect);
  CallAfter(kDestroyDelay, {this, [this] { Destroy(GetObject()); }});
}

}  // namespace BlowScaper
