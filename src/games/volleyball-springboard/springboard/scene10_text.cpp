/*
 * Flies a trick's points to a goal, shrinks them there and reports them. SetPoints supplies the
 * number, parent and goal; until then Update does nothing. On arrival Update raises the event and
 * destroys the object.
 */
#include "games/volleyball-springboard/springboard/scene10_text.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "games/volleyball-springboard/springboard/kit.h"

using namespace engine;

namespace {

constexpr float kFlight = 5;
constexpr float kShrink = 4;
// Smaller than kNear, so the spot it flies to lies inside the radius where shrinking starts.
constexpr float kBeside = 0.25f;
constexpr float kNear = 0.5f;
constexpr float kGone = 0.05f;
constexpr int kOverAll = 200;

}  // namespace

void Scene10_Text::Describe(Fields& /*fields*/) {}

void Scene10_Text::Awake() {
  curTextMesh = GetObject().GetInChildren<WorldText>(Search::All);
  if (curTextMesh) curTextMesh->SetOrder(kOverAll);
}

void Scene10_Text::SetPoints(float points, Ref<Object> parent, Ref<Object> goal) {
  currentPoints = points;
  if (curTextMesh) curTextMesh->SetText(fmt::format("{}", static_cast<int>(points)));
  GetObject().SetParent(parent);
  target = goal;
}

void Scene10_Text::Update() {
  if (!target) return;
  Object& self = GetObject();
  const Vec2 goal = target->Position();
  self.SetPosition(Lerp(self.Position(), goal + Vec2(kBeside, 0), kFlight * Time::Delta()));
  if (glm::distance(self.Position(), goal) >= kNear) return;
  self.SetLocalScale(Lerp(self.LocalScale(), Vec2(0), kShrink * Time::Delta()));
  // Shrinking by a fraction each frame only approaches zero, hence the small threshold.
  if (self.LocalScale().x >= kGone) return;
  // Cleared first, so a further Update cannot count the points twice.
  target = nullptr;
  _onSet.Raise(currentPoints);
  Destroy(self);
}

Routine Scene10_Text::Mover(Ref<Object> /*goal*/) {
  co_await Seconds(1);
  co_await LerpColor(GetObject(), 0);
}

Routine Scene10_Text::LerpColor(Ref<Object> go, int colorTarget_a) {
  return JumpingFromSpringboard::StaticParams::LerpColor(go, colorTarget_a);
}
