/*
 * Turns a tap on a bottle into a move of the glass. SpriteTouchHandler raises a global event for
 * each press, Hand listens while it is enabled, and the tapped object's tag names the colour to go
 * to. The same tap first lets a hanging drop go, if one waits close enough, and HandPositionEvent
 * then tells the drops which of them has the glass below it.
 */
#include "games/beach-pool/drops/hand.h"

#include "engine/core/global.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/drops/manager.h"

using namespace engine;

namespace {

// Presses and Lifts wrap events of the same type, so that Global, which goes by type, keeps them
// apart.
struct Presses {
  Event<Ref<SpriteTouchHandler>> event;
};
struct Lifts {
  Event<Ref<SpriteTouchHandler>> event;
};

}  // namespace

Event<Ref<SpriteTouchHandler>>& SpriteTouchHandler::ObjTouchStart() { return Global<Presses>().event; }
Event<Ref<SpriteTouchHandler>>& SpriteTouchHandler::ObjTouchUp() { return Global<Lifts>().event; }

void SpriteTouchHandler::OnPress(const Touch& /*touch*/) { ObjTouchStart().Raise(this); }
void SpriteTouchHandler::OnRelease(const Touch& /*touch*/) { ObjTouchUp().Raise(this); }

namespace Cafe {

using Game::DataScript;
using QEL::AudioController;

namespace {

constexpr char kDripSound[] = "fx-12";

}  // namespace

Event<ObjectPosition>& Hand::HandPositionEvent() { return Global<Event<ObjectPosition>>(); }

void Hand::Describe(Fields& fields) {
  fields.Required("greenPosition", greenPosition);
  fields.Required("pinkPosition", pinkPosition);
  fields.Required("orangePosition", orangePosition);
  fields.Required("bluePosition", bluePosition);
  fields.Optional("moveSeconds", _moveSeconds);
}

void Hand::OnEnable() { SpriteTouchHandler::ObjTouchStart().Add({this, &Hand::OnTouch}); }
void Hand::OnDisable() { SpriteTouchHandler::ObjTouchStart().Remove({this, &Hand::OnTouch}); }

Vec2 Hand::PlaceFor(ObjectPosition position) const {
  switch (position) {
    case ObjectPosition::green:
      return greenPosition;
    case ObjectPosition::pink:
      return pinkPosition;
    case ObjectPosition::blue:
      return bluePosition;
    case ObjectPosition::orange:
      return orangePosition;
  }
  return greenPosition;
}

void Hand::OnTouch(Ref<SpriteTouchHandler> touched) {
  const auto manager = Manager::Instance();
  if (!touched || (manager && manager->IsPaused())) return;
  // The hint comes first and does not look at game; the move that follows carries the glass to the
  // bottle just tapped.
  ContinueTutorial(touched->GetObject());
  MoveHand(touched->GetObject().Tag());
}

void Hand::ContinueTutorial(const Object& touched) {
  const auto store = DataScript::Instance();
  if (!store || store->isCafeTutorial) return;
  const auto drop = store->currentDrop.As<Drop>();
  if (!drop || !drop->IsHanging()) return;
  // Measures from the tapped object's position, not the finger's. Manager::Validate holds the
  // bottles to the same limit, so of the bottles only the drop's own passes.
  if (glm::distance(touched.Position(), drop->GetObject().Position()) >= kTutorialReach) return;
  // Set before the drop goes, so that drops forming from now on fall without waiting.
  store->isCafeTutorial = true;
  store->currentDrop = nullptr;
  drop->Continue();
  AudioController::PlaySound(kDripSound);
  Game::TutorialScript::HideInstance();
}

void Hand::MoveHand(std::string_view color) {
  if (!game) return;
  ObjectPosition position;
  if (color == "green") {
    position = ObjectPosition::green;
  } else if (color == "pink") {
    position = ObjectPosition::pink;
  } else if (color == "orange") {
    position = ObjectPosition::orange;
  } else if (color == "blue") {
    position = ObjectPosition::blue;
  } else {
    // An unknown tag leaves before any state changes, so the glass and the drops still agree.
    return;
  }
  // The glass is put under the bottle at once, for the catch; the hand's picture catches up in a moment.
  handPosition = position;
  MoveTo(GetObject(), PlaceFor(position), _moveSeconds).SetEase(Ease::OutBack);
  HandPositionEvent().Raise(position);
}

}  // namespace Cafe
