#include "game/flow/kiosk/roulette_script.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/flow/kiosk/ticket_kiosk.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace StartVideo {

using namespace engine;
using Game::DataScript;
using QEL::AudioController;

namespace {

enum class Holds { GoldTicket, SilverTicket, Toy, Chest };

struct Slot {
  float m_Percent;  ///< the highest draw that falls on it
  float m_Angle;    ///< the disc's angle that brings it under the pointer
  Holds holds;
};

constexpr std::array<Slot, RouletteScript::kSlotCount> kSlots = {{
    {10.05f, 180, Holds::GoldTicket},
    {22.9f, 225, Holds::Toy},
    {35.75f, 270, Holds::Toy},
    {48.6f, 315, Holds::SilverTicket},
    {61.45f, 0, Holds::Chest},
    {74.3f, 45, Holds::SilverTicket},
    {87.15f, 90, Holds::Toy},
    {100, 135, Holds::Toy},
}};

constexpr float kFullTurn = 360;
constexpr float kSpinSeconds = 3;
constexpr float kRunOutSeconds = 8;
constexpr float kPrizeSeconds = 2;
constexpr int kSpinsCounted = 3;
constexpr int kPrizeOrder = 25;
constexpr float kTickingVolume = 0.33f;
constexpr float kSlowestTicking = 0.4f;

/// A faster wheel runs out farther.
float RunOutTurns(float speed) { return speed <= 300 ? 2 : speed <= 400 ? 4 : 5; }

void CountSpin() {
  const Ref<DataScript> data = DataScript::Instance();
  if (data->roulCount < kSpinsCounted) DataScript::Save(DataScript::ROUL_COUNT, ++data->roulCount);
}

}  // namespace

int RouletteScript::SlotAt(float percent) {
  int slot = 0;
  while (slot < kSlotCount - 1 && percent > kSlots[slot].m_Percent) ++slot;
  return slot;
}

int RouletteScript::DrawSlot() {
  while (true) {
    const int slot = SlotAt(Random().Range(0.f, 100.f));
    if (kSlots[slot].holds == Holds::Toy || kSlots[slot].holds == Holds::Chest) return slot;
  }
}

void RouletteScript::Describe(Fields& fields) {
  fields.Required("kiosk", _kiosk);
  fields.Required("disc", m_RouletteGO);
  fields.Required("slots", m_Slots);
  fields.Required("toys", m_Items);
  fields.Required("chest", box);
  fields.Optional("skip", _skipButton);
  fields.Optional("startSpeed", highSpeed);
  fields.Optional("acceleration", speed);
  fields.Optional("maxSpeed", maxSpeed);
  fields.Optional("onSpin", _onSpin);
  fields.Optional("onPrize", _onPrize);
}

void RouletteScript::Validate() const {
  const auto toySlots = std::ranges::count(kSlots, Holds::Toy, &Slot::holds);
  if (std::ssize(m_Items) < toySlots) throw std::runtime_error(fmt::format("it needs at least {} toys", toySlots));
  for (const Ref<Object>& slot : m_Slots) {
    if (!slot->GetInChildren<SpriteRenderer>()) throw std::runtime_error(slot->Name() + " has no SpriteRenderer");
  }
}

void RouletteScript::Start() {
  if (!DataScript::Instance()->m_isNewMap) return GetObject().SetActive(false);
  FillSlots();
}

void RouletteScript::FillSlots() {
  const Ref<DataScript> data = DataScript::Instance();
  std::vector<Asset<Picture>> toys = m_Items;
  Random().Shuffle(toys);
  auto nextToy = toys.begin();

  for (int i = 0; i < kSlotCount; ++i) {
    const auto renderer = m_SpriteRendererSlots[i] = m_Slots[i]->GetInChildren<SpriteRenderer>();
    if (kSlots[i].holds == Holds::GoldTicket) renderer->SetPicture(data->GoldenTicket());
    if (kSlots[i].holds == Holds::SilverTicket) renderer->SetPicture(data->SilverTicket());
    if (kSlots[i].holds == Holds::Toy) renderer->SetPicture(*nextToy++);
  }
}

void RouletteScript::Activate() {
  isDown = true;
  startRotate = false;
  finishRotate = false;
  if (_skipButton) _skipButton->SetActive(false);
  AudioController::PlaySound("n-50");
}

void RouletteScript::Press() {
  if (std::exchange(isDown, false) && isActive()) Spin();
}

void RouletteScript::Spin() {
  startRotate = true;
  time = 0;
  Game::TutorialScript::HideInstance();
  _ticking = AudioController::PlaySound("fx-2", QEL::StreamGroup::FX, kTickingVolume, true);
  _onSpin.Raise();
}

void RouletteScript::Update() {
  if (!startRotate) return;
  m_RouletteGO->SetLocalRotation(std::fmod(m_RouletteGO->LocalRotation() + highSpeed * Time::Delta(), kFullTurn));
  time += Time::Delta();
  highSpeed = std::min(highSpeed + speed * Time::Delta(), maxSpeed);
  if (time > kSpinSeconds) Stop();
}

void RouletteScript::Stop() {
  startRotate = false;
  finishRotate = true;
  CountSpin();
  StartRoutine(RunOut(DrawSlot()));
}

Routine RouletteScript::RunOut(int slot) {
  rezAngle = kSlots[slot].m_Angle + RunOutTurns(highSpeed) * kFullTurn;
  ValueTo(1, kSlowestTicking, kRunOutSeconds, {this, [this](float pitch) { _ticking.Pitch(pitch); }})
      .SetEase(Ease::InQuad);
  co_await LocalRotateTo(m_RouletteGO, rezAngle, kRunOutSeconds, Turn::Full);

  AudioController::StopSound("fx-2");
  // Asked for first, so that nothing which goes wrong with the prize can keep the family out of the park.
  CallAfter(kPrizeSeconds, {_kiosk, &TicketKiosk::Scene3_MoveToPark}, Clock::Real);
  GivePrize(slot);
}

void RouletteScript::GivePrize(int slot) {
  if (kSlots[slot].holds == Holds::Chest) {
    m_SpriteRendererSlots[slot]->GetObject().SetActive(false);
    _kiosk->WinDrexxBox(box);
  } else {
    m_SpriteRendererSlots[slot]->SetOrder(kPrizeOrder);
    _kiosk->Scene3_WinItem(m_Slots[slot]);
  }
  _kiosk->ReactionOnWin();
  _onPrize.Raise();
}

}  // namespace StartVideo
