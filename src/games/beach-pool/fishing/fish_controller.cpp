/*
 * Moves a fish along a looping path and reads its state from the way it goes: a turn to the right
 * makes it leap, and a turn to the left, or enough time in the air, makes it dive. A tap on a
 * leaping fish only raises the shared click event; the fishing controller judges it and calls back
 * JumpToVedro. From then on isDown freezes the swim logic, and a routine watches the flight and
 * reports the landing to the controller.
 */
#include "games/beach-pool/fishing/fish_controller.h"

#include <limits>

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "games/beach-pool/fishing/fishing_controller.h"

namespace Fishing {

using namespace engine;
using QEL::AudioController;

namespace {

/// A swimming fish is seen through the water.
constexpr Color kSwimmingTint{1, 1, 1, 140.f / 255};
constexpr Color kLeapingTint{1, 1, 1, 1};
/// Under water it is drawn behind every fish that leaps.
constexpr float kUnderWaterDepth = 10;
constexpr float kArrivalCheckSeconds = 0.05f;
constexpr float kArrived = 0.001f;

constexpr char kCaughtSound[] = "fx-16";

}  // namespace

Event<Ref<FishController>>& FishController::ClickEvent() { return Global<Event<Ref<FishController>>>(); }

void FishController::Describe(Fields& fields) {
  fields.Required("image", image);
  fields.Required("picture", _picture);
  fields.Required("follower", _follower);
  fields.Required("typeWay", typeWay);
  fields.Required("up", up);
  fields.Required("down", down);
  fields.Required("type", type);
  fields.Optional("speed", _speed);
  fields.Optional("splash", _splash);
}

void FishController::Start() {
  // No leap has happened yet, and this value keeps Now() - lastChange far below zero, so the timed
  // dive waits for a first Leap().
  lastChange = std::numeric_limits<float>::max();
  startPosition = GetObject().Position();
  Init();
}

void FishController::Init() {
  GetObject().SetActive(true);
  if (const auto collider = GetObject().Get<Collider>()) collider->SetEnabled(true);
  _picture->SetPicture(down);
  _picture->SetColor(kSwimmingTint);
  GetObject().SetPosition(startPosition);
  m_lastPosition = startPosition;
  isInWater = false;
  isDown = false;
  Follow();
}

void FishController::Follow() {
  _follower->Follow(typeWay,
                    {.speed = _speed, .loop = PathLoop::Loop, .flip = true, .lookForward = true, .turnSmoothing = 10});
}

void FishController::Update() {
  // On the flight to the pail the picture and depth stay as they were, whichever way the fish
  // moves.
  if (isDown) return;
  CheckDirection();
  m_lastPosition = GetObject().Position();
  image->SetDepth(image->Position().y + (_picture->GetPicture() == down ? kUnderWaterDepth : 0));
}

// The follower turns and mirrors the fish to face its way, so only its leaps and dives are left to do here.
void FishController::CheckDirection() {
  // Compares with the position of the last update, so Update must store m_lastPosition after this
  // call. While direction is still 0 the first move counts as no turn, and an equal x changes
  // nothing.
  const float x = GetObject().Position().x;
  if (x > m_lastPosition.x) {
    if (direction == 2) Leap();
    direction = 1;
    if (Time::Now() - lastChange > kSecondsOutOfWater && !isInWater) Dive();
  } else if (x < m_lastPosition.x) {
    if (direction == 1) Dive();
    direction = 2;
  }
}

void FishController::Leap() {
  _picture->SetPicture(up);
  _picture->SetColor(kLeapingTint);
  lastChange = Time::Now();
  isInWater = false;
  Splash();
}

void FishController::Dive() {
  _picture->SetPicture(down);
  _picture->SetColor(kSwimmingTint);
  isInWater = true;
}

void FishController::Splash() const {
  if (_splash) Instantiate(_splash, {.position = image->Position()});
}

void FishController::Up(float time) {
  Leap();
  CallAfter(time, {this, &FishController::Down});
}

void FishController::Down() { Dive(); }

void FishController::OnPress(const Touch& /*touch*/) {
  // One on its way to the pail is caught already.
  if (isInWater || isDown) return;
  ClickEvent().Raise(this);
}

void FishController::JumpToVedro() {
  const auto controller = FishingController::Instance();
  if (!controller || isDown) return;
  // The follower must let go first, or it and the tween would both set the position.
  _follower->Stop();
  isDown = true;
  if (const auto collider = GetObject().Get<Collider>()) collider->SetEnabled(false);
  MoveTo(GetObject(), controller->PailPosition(), kSecondsToThePail);
  AudioController::PlaySound(kCaughtSound);
  StartRoutine(ChekMove());
}

// The tween got the pail's position at take-off, but this compares with the present one, so the
// pail has to stay put for the flight to end.
Routine FishController::ChekMove() {
  while (true) {
    co_await Seconds(kArrivalCheckSeconds);
    const auto controller = FishingController::Instance();
    if (!controller) co_return;
    if (glm::distance(GetObject().Position(), controller->PailPosition()) <= kArrived) break;
  }
  // No wait lies between the check in the loop and this call, so the instance is still there.
  FishingController::Instance()->FishArrived();
  GetObject().SetActive(false);
}

}  // namespace Fishing
