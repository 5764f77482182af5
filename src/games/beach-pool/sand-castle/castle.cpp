/*
 * Turns contacts into hits, blasts and an opened chest. A piece touched by a ball reports to the
 * controller, which passes the blast to the current Castle, and that hands it on to its pieces one
 * by one. The ball is deactivated on such a hit, and the controller brings it back when its turn
 * comes. Activate must run before Explosion, since it fills the list of pieces that a blast walks
 * through.
 */
#include "games/beach-pool/sand-castle/castle.h"

#include <stdexcept>

#include "framework/audio/audio_controller.h"
#include "games/beach-pool/sand-castle/ball.h"
#include "games/beach-pool/sand-castle/sand_castle_controller.h"

namespace SandCastle {

using namespace engine;
using QEL::AudioController;

namespace {

/// Out of play beyond these, in the layout's own space.
constexpr float kRightmost = 17;
constexpr float kLeftmost = -24;
constexpr float kLowest = -3;
constexpr float kHighest = 10;
/// Where a piece out of play is kept, held by a heavy drag.
constexpr Vec2 kParking{-15, -1.92f};
constexpr float kParkingDrag = 100;

constexpr float kHitPower = 1;
constexpr float kBombPower = 2;
/// Nearer than this to a blast, a piece has no direction to fly in.
constexpr float kCentre = 1e-4f;

constexpr char kHitSound[] = "fx-18";

}  // namespace

void Example::Describe(Fields& fields) {
  fields.Optional("thrust", thrust);
  fields.Optional("isBomb", isBomb);
}

void Example::Validate() const {
  if (!GetObject().Get<Collider>()) throw std::runtime_error("a castle piece needs a collider");
  if (IsChest()) {
    if (!GetObject().Get<Collider>()->IsTrigger()) throw std::runtime_error("the chest's collider must be a trigger");
    const auto body = GetObject().Get<Rigidbody>();
    if (body && body->Type() == BodyType::Dynamic) throw std::runtime_error("the chest must not fall or fly");
  }
}

void Example::Start() {
  thrust = kThrust;
  rb = Get<Rigidbody>();
}

void Example::FixedUpdate() {
  if (!rb) return;
  const Vec2 at = GetObject().LocalPosition();
  // The bounds and the parking place are both in local space. The parking place lies inside the
  // bounds, so a parked piece does not trigger this again while it stays put.
  if (at.x > kRightmost || at.x < kLeftmost || at.y < kLowest || at.y > kHighest) {
    GetObject().SetLocalPosition(kParking);
    rb->SetVelocity(Vec2(0));
    rb->SetDrag(kParkingDrag);
  }
}

void Example::Explosion(float value) {
  // The chest, which Validate keeps from being dynamic, is left out here, as are fixed and hidden
  // pieces.
  if (!rb || rb->Type() != BodyType::Dynamic || !GetObject().IsActiveInHierarchy()) return;
  rb->SetDrag(0);
  const Vec2 away = rb->Position() - explosionPosition;
  const float r = glm::length(away);
  if (r < kCentre) return;
  // The force falls with distance: at power 1 and thrust 130, a piece 2 units away gets 65 and one
  // 4 units away gets 32.5.
  rb->AddForce(away / r * (thrust / r) * value);
}

void Example::ChekFinishGame() {
  if (const auto controller = SandCastleController::Instance()) controller->ChekPlayGame();
}

void Example::OnCollisionEnter(Collider& other) {
  if (!Ball::IsBall(other) || !GetObject().IsActiveInHierarchy()) return;
  const auto controller = SandCastleController::Instance();
  if (!controller) return;
  Object& ball = other.GetObject();
  AudioController::PlaySound(kHitSound);
  if (isBomb) {
    GetObject().SetActive(false);
    ball.SetActive(false);
    controller->BombBlast(GetObject().Position(), kBombPower);
    return;
  }
  ball.SetActive(false);
  controller->StopMove();
  controller->Explosion(ball.Position(), kHitPower);
  controller->Burst(ball.Position());
  GetObject().SetActive(false);
}

void Example::OnTriggerEnter(Collider& other) {
  if (!IsChest() || !Ball::IsBall(other)) return;
  const auto controller = SandCastleController::Instance();
  // ChekFinishGame below makes CanOpenChest false, so a second ball cannot open the same chest
  // again.
  if (!controller || !controller->CanOpenChest()) return;
  Object& ball = other.GetObject();
  ball.SetActive(false);
  controller->StopMove();
  controller->Burst(ball.Position());
  ChekFinishGame();
  controller->HideBalls();
}

void Castle::Validate() const {
  int chests = 0;
  // Each true adds 1, so no chest and two chests both fail.
  for (const auto& piece : GetObject().GetAllInChildren<Example>(Search::All)) chests += piece->IsChest();
  if (chests != 1) throw std::runtime_error("a castle needs one piece named 'Chest'");
}

void Castle::Activate() {
  GetObject().SetActive(true);
  m_CastleDetails = GetObject().GetAllInChildren<Example>(Search::All);
}

void Castle::Explosion(Vec2 position, float power) {
  for (const auto& piece : m_CastleDetails) {
    if (!piece || piece->IsBomb()) continue;
    // Stored first, because the piece's Explosion reads it.
    piece->explosionPosition = position;
    piece->Explosion(power);
  }
}

}  // namespace SandCastle
