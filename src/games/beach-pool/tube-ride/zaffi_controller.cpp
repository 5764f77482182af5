/*
 * Moves the girl sideways after the finger and answers what she runs into, reading the state of
 * the ride from RollerCoasterController in each physics step. Steer works while the ride flows, or
 * while it is paused for the first star. OnTriggerEnter switches off the stars and obstacles she
 * meets and remembers them for ActivateObstacle, which RollerCoasterController::PlayAgain calls.
 * Contact with the wall clears isCanMove, and Steer then leaves her in place until a trigger exit
 * sets it again.
 */
#include "games/beach-pool/tube-ride/zaffi_controller.h"

#include "engine/device/screen.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/star_controller.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/tube-ride/roller_coaster_controller.h"

namespace RollerCoaster {

using namespace engine;
using namespace Game;

namespace {

constexpr char kRide[] = "RescueTowerAndBigPoolSwimming";
constexpr float kTutorialTrackY = -4;
constexpr int kFingerOrder = 25;
constexpr char kFingerLayer[] = "Game";

bool IsUnder(const Collider& collider, std::string_view parent) {
  const Ref<Object> above = collider.GetObject().Parent();
  return above && above->Name() == parent;
}

}  // namespace

void ZaffiController::Describe(Fields& fields) {
  fields.Optional("moveSpeed", m_MoveSpeed);
  fields.Required("star", m_Star);
  fields.Required("skeleton", m_SkeletonAnimation);
}

void ZaffiController::Validate() const {
  if (m_MoveSpeed <= 0) throw std::runtime_error("'moveSpeed' must be above 0, or the finger never steers her");
}

// With no store the tutorial counts as done, which is why OnTriggerEnter may use the store
// unchecked once this is false.
bool ZaffiController::IsTutorialDone() const {
  const auto store = DataScript::Instance();
  return !store || store->isRollerCoasterTutorial;
}

void ZaffiController::FixedUpdate() {
  const auto ride = RollerCoasterController::Instance();
  if (!ride || !ride->IsRiding() || ride->IsOver()) return;

  if (!ride->IsPaused()) {
    Steer();
    // The track flows towards negative y; from 0 at speed 4 it passes -4 after about a second.
    if (!IsTutorialDone() && !_isWaitingForStar && ride->Track()->Position().y < kTutorialTrackY &&
        ride->CountStar() == 0) {
      PointAtStar();
    }
  } else if (_isWaitingForStar) {
    const Ref<TrackEntry> current = m_SkeletonAnimation->Current(0);
    if (current && current->Name() == kRide) Steer();
  }
}

// Only the finger's x counts: she keeps to her row of the tube.
void ZaffiController::Steer() {
  if (!Pointer::IsDown()) return;
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  Vec2 screen = Pointer::Position();
  // On a screen 1920 high, a finger at 1900 counts as 1850.
  screen.y = std::min(screen.y, Screen::Size().y - kBottomMargin);
  const Vec2 world = camera->ScreenToWorld(screen);
  Object& self = GetObject();
  m_MousePosition = {world.x, self.Position().y};
  if (!isCanMove) return;
  const Vec2 from = self.Position();
  const float step = m_MoveSpeed * Time::Delta();
  const float left = glm::distance(from, m_MousePosition);
  // The last step lands on the finger's x exactly, and a distance of 0 takes this branch too, so
  // nothing is divided by 0.
  self.SetPosition(left <= step ? m_MousePosition : from + (m_MousePosition - from) / left * step);
}

void ZaffiController::PointAtStar() {
  _isWaitingForStar = true;
  RollerCoasterController::Instance()->SetPaused(true);
  if (const auto finger = TutorialScript::Instance()) finger->Tap(m_Star->Position(), kFingerOrder, 0, kFingerLayer);
}

void ZaffiController::ActivateObstacle() {
  for (const auto& collider : m_ObstacleList) {
    if (collider) collider->SetEnabled(true);
  }
  for (const auto& star : m_StarList) {
    if (star) star->SetEnabled(true);
  }
  m_ObstacleList.clear();
  m_StarList.clear();
  isCanMove = true;
}

void ZaffiController::OnTriggerEnter(Collider& other) {
  const auto ride = RollerCoasterController::Instance();
  if (!ride) return;
  if (IsUnder(other, "Obstacle")) {
    m_ObstacleList.emplace_back(&other);
    // Off at once, so the same obstacle can't slow her twice in one run.
    other.SetEnabled(false);
    ride->CollisionWithObstacle();
  } else if (IsUnder(other, "Stars")) {
    Object& star = other.GetObject();
    if (const auto sprite = star.Get<SpriteRenderer>()) {
      sprite->SetEnabled(false);
      m_StarList.push_back(sprite);
    }
    // The star's collider joins the obstacles' list, as ActivateObstacle merely enables what it
    // finds there.
    m_ObstacleList.emplace_back(&other);
    other.SetEnabled(false);
    if (const auto flash = star.Get<StarController>()) flash->Flesh();
    ride->IncreaseStar();
    if (!IsTutorialDone()) {
      TutorialScript::HideInstance();
      DataScript::Instance()->isRollerCoasterTutorial = true;
      // A star taken before the finger appeared ends the tutorial too, but then there is no pause
      // to lift.
      if (_isWaitingForStar) ride->SetPaused(false);
    }
    _isWaitingForStar = false;
  }
}

// The wall turns her back towards the middle of the tube, and steering waits until she is clear of it.
void ZaffiController::OnTriggerStay(Collider& other) {
  if (other.GetObject().Name() != "track") return;
  const auto ride = RollerCoasterController::Instance();
  if (!ride) return;
  isCanMove = false;
  // Right of the marker she is pushed left, otherwise right, by 0.075 a step.
  GetObject().Translate({ride->ChekPosition() ? -kWallPush : kWallPush, 0});
}

void ZaffiController::OnTriggerExit(Collider& /*other*/) { isCanMove = true; }

}  // namespace RollerCoaster
