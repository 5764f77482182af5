/*
 * Holds the cone's slots and carries the finished cone to a customer's hand. `Awake` records how
 * the cone stands, and `Init` puts that back, so the same object serves each round. A round tints
 * the slots one by one, then asks for decor and shine, and ends with `Move`, whose routine raises
 * `_onMoveEnd`.
 */
#include "games/beach-pool/ice-cream/ice_creame.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"

namespace GameIceCreame {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kSprinklesFallSeconds = 0.5f;
constexpr float kScaleInHand = 0.8f;

/// `Ease::OutBack` with an overshoot of one's own choosing.
Curve OutBackBy(float overshoot) { return Curve({{.outSlope = overshoot + 3}, {.time = 1, .value = 1}}); }

void PlayEffect(const Asset<SoundClip>& sound, Ref<ParticleSystem> particles = nullptr) {
  if (sound) AudioController::PlaySound(sound);
  if (particles) particles->Play();
}

}  // namespace

void IceCreame::Describe(Fields& fields) {
  fields.Required("iceCreamBalls", _iceCreamBalls);
  fields.Required("decor", _decor);
  fields.Optional("overshootY", _overshootY);
  fields.Optional("soundFlying", _soundFlying);
  fields.Optional("soundDecor", _soundDecor);
  fields.Optional("soundShine", _soundShine);
  fields.Optional("particleDecor", _particleDecor);
  fields.Optional("particleShine", _particleShine);
  fields.Optional("shadow", _shadow);
  fields.Optional("sortingGroup", _sortingGroup);
}

void IceCreame::Awake() {
  _startParent = GetObject().Parent();
  _startPosition = GetObject().LocalPosition();
  _startScale = GetObject().LocalScale();
  if (_sortingGroup) _startSortingLayer = _sortingGroup->GetSortingLayer();
}

void IceCreame::Init() {
  // The parent goes first, because the position and scale that follow are local to it.
  GetObject().SetParent(_startParent, Keep::LocalPose);
  GetObject().SetLocalPosition(_startPosition);
  GetObject().SetLocalScale(_startScale);
  if (_sortingGroup) _sortingGroup->SetSortingLayer(_startSortingLayer);
  if (_shadow) _shadow->SetActive(true);
  HideDecor();
}

void IceCreame::Initialize(const std::vector<Color>& colors) {
  Init();
  // A list shorter than the slots makes `at` throw; extra colours are ignored.
  for (int slot = 0; slot < SlotCount(); ++slot) SetColorAt(colors.at(slot), slot);
}

int IceCreame::IndexOf(Color color) const {
  for (int slot = 0; slot < SlotCount(); ++slot) {
    // The lowest match wins: asked for the empty colour with slot 0 filled and 1 and 2 empty, it
    // gives 1.
    if (GetColorAt(slot) == color) return slot;
  }
  return kNoSlot;
}

void IceCreame::ShowDecor() {
  PlayEffect(_soundDecor, _particleDecor);
  CallAfter(kSprinklesFallSeconds, {this, [this] { _decor->SetActive(true); }});
}

void IceCreame::ShowShine() { PlayEffect(_soundShine, _particleShine); }

void IceCreame::Move(Ref<Object> parent, float duration, SortingLayer sortingLayer) {
  if (_shadow) _shadow->SetActive(false);
  PlayEffect(_soundFlying);
  StartRoutine(FlyInto(parent, duration, sortingLayer));
}

Routine IceCreame::FlyInto(Ref<Object> hand, float duration, SortingLayer sortingLayer) {
  Object& cone = GetObject();
  cone.SetParent(hand);
  const Vec2 grip = hand->LocalPosition();
  ScaleTo(cone, cone.LocalScale() * kScaleInHand, duration);
  // The curve starts with a slope of overshoot + 3, so 5 at the default of 2, passes the goal and
  // is back on it at time 1.
  LocalMoveYTo(cone, grip.y, duration).SetEase(OutBackBy(_overshootY));
  co_await LocalMoveXTo(cone, grip.x, duration).SetEase(Ease::Linear);

  // Changed only on arrival, so the cone keeps its own layer during the flight. The three tweens
  // last equally long, so waiting for one covers them all.
  if (_sortingGroup) _sortingGroup->SetSortingLayer(sortingLayer);
  _onMoveEnd.Raise();
}

}  // namespace GameIceCreame
