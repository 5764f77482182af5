#include "game/flow/kiosk/wheel_flapper.h"

#include <algorithm>
#include <cmath>

#include "game/flow/kiosk/roulette_script.h"

namespace StartVideo {

using namespace engine;

namespace {

constexpr float kBetweenPegs = 360.f / RouletteScript::kSlotCount;
// Degrees of the disc past a slot's middle, at which the next peg meets the tip and slips from it.
constexpr float kPegMeets = 16;
constexpr float kPegSlips = 29;
constexpr float kWidestSwing = -38;
constexpr float kSnapBackSpeed = 520;

}  // namespace

void WheelFlapper::LateUpdate() {
  const float past = std::fmod(_disc->LocalRotation(), kBetweenPegs);
  const bool isPushed = past > kPegMeets && past < kPegSlips;
  const float pushed = isPushed ? kWidestSwing * (past - kPegMeets) / (kPegSlips - kPegMeets) : 0;
  const float swungBack = GetObject().LocalRotation() + kSnapBackSpeed * Time::Delta();
  GetObject().SetLocalRotation(std::min(pushed, swungBack));
}

}  // namespace StartVideo
