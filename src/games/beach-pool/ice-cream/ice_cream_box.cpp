#include "games/beach-pool/ice-cream/ice_cream_box.h"

#include "engine/engine.h"
#include "games/beach-pool/ice-cream/ice_creame_controller.h"

namespace GameIceCreame {

using namespace engine;

namespace {

/// The tub squashes first, and the scoop leaves as it springs back.
constexpr float kScoopingSeconds = 0.1f;

}  // namespace

void IceCreamBox::Describe(Fields& fields) {
  fields.Required("spriteRenderer", _spriteRenderer);
  fields.Required("collider", _collider);
  fields.Optional("onTap", _onTap);
}

void IceCreamBox::OnPress(const Touch& /*touch*/) {
  const Ref<IceCreameController> stand = IceCreameController::Instance();
  if (!stand) return;
  _onTap.Raise();

  // The scoop counts as free until it flies, so a second finger must not get at the pool in the meantime.
  stand->UnlockIceCreamBoxes(false);
  const auto ball = stand->Balls().GetObject()->Get<IceCreamFlyingBall>();
  ball->Initialize(GetObject().Position(), GetColor());
  CallAfter(kScoopingSeconds, {stand, [stand, ball] { stand->ChekIceCream(ball); }});
}

}  // namespace GameIceCreame
