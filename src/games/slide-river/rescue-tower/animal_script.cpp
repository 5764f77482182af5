/*
 * Binds the parts that swimmers and lifeguards share and spreads them over three neighbouring
 * drawing orders, from `value - 2` to `value`.
 */
#include "games/slide-river/rescue-tower/animal_script.h"

namespace ResqueTower {

using namespace engine;

namespace {

void SetOrder(Ref<Renderer> part, int order) {
  if (part) part->SetOrder(order);
}

}  // namespace

void AnimalScript::Describe(Fields& fields) {
  fields.Required("character", character);
  fields.Required("bubbles", Bubbles);
  fields.Optional("firstPart", FirstPart);
  fields.Optional("secondPart", SecondPart);
  fields.Optional("thirdPart", ThierdPart);
  fields.Optional("fourthPart", FourthPart);
}

void AnimalScript::Init(int value) {
  // With a `value` of 23 the rear pictures get 21, the skeleton 22 and the front ones 23, so
  // callers must keep figures three orders apart.
  SetOrder(FirstPart, value - 2);
  SetOrder(FourthPart, value - 2);
  SetOrder(character, value - 1);
  SetOrder(SecondPart, value);
  SetOrder(ThierdPart, value);
  SetOrder(Bubbles->Get<Renderer>(), value);
}

}  // namespace ResqueTower
