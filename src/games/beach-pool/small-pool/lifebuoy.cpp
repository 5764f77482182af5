/*
 * Holds the ring's kind and its two pictures, and reports a tap to the controller as right or
 * wrong by comparing that kind with the current animal's.
 */
#include "games/beach-pool/small-pool/lifebuoy.h"

#include "games/beach-pool/small-pool/small_pool_controler.h"

namespace SmallPool {

using namespace engine;

void Lifebuoy::Describe(Fields& fields) {
  fields.Required("controller", controller);
  fields.Required("top", top);
  fields.Required("down", down);
  fields.Required("jumpPoint", jumpPoint);
  fields.Required("jumpTarget", jumpTarget);
  fields.Optional("onRight", _onRight);
  fields.Optional("onWrong", _onWrong);
}

void Lifebuoy::ChangeType(Character newType, Asset<Picture> topPicture, Asset<Picture> downPicture) {
  type = newType;
  top->SetPicture(std::move(topPicture));
  down->SetPicture(std::move(downPicture));
}

void Lifebuoy::OnPress(const Touch& /*touch*/) {
  // Comes first, so that a tap the controller will not take raises neither action and counts as no
  // mistake.
  if (!controller->IsCanJump()) return;

  if (type == controller->CurrentCharacterType()) {
    _onRight.Raise();
    controller->NextRound(true);
  } else {
    _onWrong.Raise();
    controller->UnccorectChoose();
  }
}

}  // namespace SmallPool
