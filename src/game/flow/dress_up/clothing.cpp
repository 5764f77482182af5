/*
 * Lets a wardrobe button show whichever piece UpdateInfo gives it, and on a press raises one
 * event, shared by all such buttons, with itself as the argument. Listeners read the part and the
 * attachment's name from it.
 */
#include "game/flow/dress_up/clothing.h"

namespace Game {

using namespace engine;

namespace {

struct Picks {
  Event<const Clothing&> event;
};

}  // namespace

Event<const Clothing&>& Clothing::ClickEvent() { return Global<Picks>().event; }

void Clothing::Describe(Fields& fields) {
  fields.Required("button", _button);
  fields.Required("icon", _icon);
  fields.Optional("coin", _coin);
  fields.Optional("lockIcon", _lockIcon);
}

void Clothing::Awake() { _button->OnClick().Add({this, &Clothing::PressIvent}); }

void Clothing::Start() {
  // Presses that come before Start are ignored.
  _isClickable = true;
  if (_isPremium || !_isLock) Unlock();
}

void Clothing::UpdateInfo(const ClothingData& piece) {
  _part = piece.partType;
  _attachName = piece.attachName;
  _isPremium = piece.isGold;
  _isLock = piece.isLock;
  _icon->SetPicture(piece.icon);
  // Must come after _isLock is copied, as it clears the lock again and hides the coin and the lock
  // icon.
  CheckStatus();
}

void Clothing::Unlock() {
  _isLock = false;
  if (_coin) _coin->SetActive(false);
  if (_lockIcon) _lockIcon->SetActive(false);
}

void Clothing::PressIvent() {
  if (_isClickable && !_isLock) ClickEvent().Raise(*this);
}

void ClothingData::Describe(Fields& fields) {
  fields.Required("icon", icon);
  fields.Optional("isGold", isGold);
  fields.Optional("isLock", isLock);
}

}  // namespace Game
