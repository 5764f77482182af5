/*
 * Turns fish let go over the pail into a growing catch, and wakes the pail's own fish as it grows.
 * The count, the carried fish and the pointer-over-pail flag live in `FishingController`; pointer
 * enter and leave set the flag, and `Update` reads it when the pointer goes up. Without a
 * controller nothing happens.
 */
#include "games/beach-pool/fishing/pail_controller.h"

#include <array>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "framework/audio/audio_controller.h"
#include "games/beach-pool/fishing/fishing_controller.h"

namespace Fishing {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr char kLandingSound[] = "fx-12";
constexpr float kLandingVolume = 0.75f;

/// The catch at which each of the pail's fish appears.
constexpr std::array<int, PailController::kShownFish> kCountToShow{1, 2, 4, 7, 11};

}  // namespace

void PailController::Describe(Fields& fields) { fields.Required("listOfFish", listOfFish); }

void PailController::Validate() const {
  // `kCountToShow` has as many entries, so the index found in `chekViewFish` stays inside the
  // list.
  if (std::ssize(listOfFish) != kShownFish) throw std::runtime_error("the pail needs five fish of its own");
}

void PailController::Init() {
  for (const auto& fish : listOfFish) fish->GetObject().SetActive(false);
}

void PailController::chekViewFish() {
  const auto controller = FishingController::Instance();
  if (!controller) return;
  AudioController::PlaySound(kLandingSound, QEL::StreamGroup::FX, kLandingVolume);
  // The count must already include the new fish: at 4 the match is entry 2, so the third fish
  // appears, while 5 matches nothing and only the sound plays.
  const int count = controller->countFish;
  if (count == FishingController::kFullPail) return controller->ViewDialog();
  const auto shown = std::ranges::find(kCountToShow, count);
  if (shown == kCountToShow.end()) return;
  const auto& fish = listOfFish.at(shown - kCountToShow.begin());
  fish->GetObject().SetActive(true);
  fish->Follow();
}

// A fish that a scene lets the child carry is counted when it is let go over the pail.
void PailController::Update() {
  const auto controller = FishingController::Instance();
  if (!controller || !Pointer::WentUp() || !controller->isPailEnter || !controller->currentFish) return;
  controller->currentFish->SetActive(false);
  // Emptied along with the count, so that a later release cannot count the same fish again.
  controller->currentFish = nullptr;
  ++controller->countFish;
  chekViewFish();
}

void PailController::OnPointerEnter(const Touch& /*touch*/) {
  if (const auto controller = FishingController::Instance()) controller->isPailEnter = true;
}

void PailController::OnPointerLeave(const Touch& /*touch*/) {
  if (const auto controller = FishingController::Instance()) controller->isPailEnter = false;
}

}  // namespace Fishing
