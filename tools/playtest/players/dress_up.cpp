#include <fmt/format.h>

#include <array>

#include "engine/storage/preferences.h"
#include "playtest/players/players.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kPieces = 6;
/// Long enough for the wardrobe to roll out and in again.
constexpr float kPatience = 0.8f;

Routine TakeTour(Child& child) {
  while (!Preferences::HasKey("dressHint")) {
    co_await child.Think();
    if (child.Blunders()) co_await child.TapWhenShown("Shoes");
    // The hand is on an overlay, where a position is a screen point.
    if (const Ref<Object> finger = Stage::Find("TourFinger")) co_await child.Tap(finger->Position());
    co_await Seconds(kPatience);
  }
}

Routine TryOn(Child& child, std::string category) {
  co_await child.TapWhenShown(category);
  co_await Seconds(kPatience);
  co_await child.TapWhenShown(fmt::format("Piece{}", child.Whim().Range(0, kPieces) + 1));
}

}  // namespace

Routine PlayDressUp(Child& child) {
  constexpr std::array kFaces = {"NomboFace", "OrvikFace", "MotherFace", "FatherFace"};
  constexpr float kAdmireSeconds = 2;

  co_await TakeTour(child);
  co_await child.TapWhenShown(child.Whim().Pick(kFaces));
  for (const char* category : {"Hats", "Swimsuits", "Shoes"}) co_await TryOn(child, category);
  co_await Seconds(kAdmireSeconds);
  co_await child.TapWhenShown("Ok");
}

}  // namespace playtest
