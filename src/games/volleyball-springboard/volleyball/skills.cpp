/*
 * Runs the skill buttons: each fills up over its cooldown, can then be tapped on or off, and
 * passes the change to the family of its side. The buttons register themselves in one shared list
 * when they wake, which lets ResetSkill find one by side and skill and start its cooldown again.
 */
#include "games/volleyball-springboard/volleyball/skills.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"

namespace Volleyball {

using namespace engine;

namespace {

constexpr Vec2 kCorner{79, 69};
constexpr float kLap = 1;

}  // namespace

std::vector<Ref<UiSkillButton>>& UiSkillButton::Buttons() { return Global<std::vector<Ref<UiSkillButton>>>(); }

void UiSkillButton::ResetSkill(int player, Efects efect) {
  for (const auto& button : Buttons()) {
    if (!button || button->Player != player || button->Efect != efect) continue;
    // Reset restarts the cooldown but leaves _isActive alone, so the flag is cleared here.
    button->Reset();
    button->_isActive = false;
    return;
  }
}

void UiSkillButton::Describe(Fields& fields) {
  fields.Required("skillImage", SkillImage);
  fields.Required("skillButton", SkillButton);
  fields.Optional("particles", ParticleSystem);
  fields.Required("skill", Efect);
  fields.Optional("player", Player);
  fields.Optional("time", _time);
  fields.Action("Enable", this, &UiSkillButton::Enable);
}

void UiSkillButton::Awake() { Buttons().emplace_back(this); }

void UiSkillButton::OnDestroy() { Buttons().clear(); }

void UiSkillButton::Start() { Reset(); }

void UiSkillButton::Reset() {
  SkillButton->SetInteractable(false);
  SkillImage->SetFillAmount(0);
  // The old routine must stop first, or two of them would write the fill amount in turn.
  _cooling.Stop();
  _cooling = StartRoutine(_Timer());
  _sequence.Kill();
  Glow(false);
}

void UiSkillButton::Glow(bool on) {
  if (ParticleSystem) on ? ParticleSystem->Play() : ParticleSystem->Stop();
}

Routine UiSkillButton::_Timer() {
  const float start = Time::Now();
  // With _time at 10, the image is a quarter full after 2.5 seconds. A _time of 0 skips the loop,
  // and with it the division.
  while (Time::Now() < start + _time) {
    SkillImage->SetFillAmount((Time::Now() - start) / _time);
    co_await NextFrame();
  }
  SkillImage->SetFillAmount(1);
  _isSelecteble = true;
  SkillButton->SetInteractable(true);
}

void UiSkillButton::Enable() {
  if (!_isSelecteble) return;
  _isActive = !_isActive;
  // Side 1 maps to the Zafis family and any other number to the Dolphins.
  const auto add = Player == 1 ? &ZafisFamilyMember::AddSkill : &DolphinsFamilyMember::AddSkill;
  const auto remove = Player == 1 ? &ZafisFamilyMember::RemoveSkill : &DolphinsFamilyMember::RemoveSkill;
  if (!_isActive) {
    _sequence.Kill();
    Glow(false);
    remove(Efect);
    return;
  }
  add(Efect);
  Glow(true);
  if (!ParticleSystem) return;
  const auto spark = Ref<engine::Object>(ParticleSystem->GetObject());
  spark->SetLocalPosition({-kCorner.x, -kCorner.y});
  // The spark goes up, right, down and left from (-79, -69), ending where it began, so the endless
  // loop has no jump. It runs until _sequence is killed.
  _sequence = Sequence(this)
                  .Append(LocalMoveTo(spark, Vec2(-kCorner.x, kCorner.y), kLap).SetEase(Ease::Linear))
                  .Append(LocalMoveTo(spark, Vec2(kCorner.x, kCorner.y), kLap).SetEase(Ease::Linear))
                  .Append(LocalMoveTo(spark, Vec2(kCorner.x, -kCorner.y), kLap).SetEase(Ease::Linear))
                  .Append(LocalMoveTo(spark, Vec2(-kCorner.x, -kCorner.y), kLap).SetEase(Ease::Linear))
                  .SetLoops(kEndless);
}

}  // namespace Volleyball
