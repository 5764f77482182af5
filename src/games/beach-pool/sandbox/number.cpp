/*
 * Turns a spot's name into its index, passes taps to the controller under that index, and plays
 * the squash.
 */
#include "games/beach-pool/sandbox/number.h"

#include <charconv>

#include "engine/engine.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tweens.h"
#include "games/beach-pool/sandbox/sand_box_controller.h"

namespace SandBox {

using namespace engine;

namespace {

constexpr Vec2 kSquash{1.2f, 0.6f};

}  // namespace

int Number::IndexFromName(std::string_view name) {
  int parsed = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), parsed);
  // The whole name must parse: "12" gives 11, while "3a" stops early and "0" is too low, so both
  // give -1, as do an empty name and an overflow.
  if (error != std::errc{} || end != name.data() + name.size() || parsed < 1) return -1;
  return parsed - 1;
}

void Number::Describe(Fields& /*fields*/) {}

void Number::Awake() {
  number = IndexFromName(GetObject().Name());
  startScale = GetObject().LocalScale();
}

void Number::OnPress(const Touch& /*touch*/) {
  if (const auto box = SandBoxController::Instance()) box->chekToys(number);
  // Both steps use the stored scale, not the current one, so quick taps cannot shrink the spot for
  // good.
  Sequence(this)
      .Append(ScaleTo(GetObject(), startScale * kSquash, kSquashSeconds))
      .Append(ScaleTo(GetObject(), startScale, kSquashSeconds));
}

}  // namespace SandBox
