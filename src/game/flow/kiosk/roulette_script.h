#pragma once

#include <array>
#include <vector>

#include "engine/physics/touch.h"
#include "engine/scene/action_list.h"
#include "framework/audio/playing_sound.h"
#include "game/flow/kiosk/dress_box.h"

namespace StartVideo {

class TicketKiosk;

/// The prize wheel. One press spins it; it stops by itself, on a toy or on the dress chest, and never on a ticket.
class RouletteScript final : public engine::Component, public engine::TouchListener {
 public:
  static constexpr int kSlotCount = 8;

  /// The slot that a draw from 0 to 100 falls on.
  static int SlotAt(float percent);
  /// Draws until it has a slot that holds a prize.
  static int DrawSlot();

  void Describe(engine::Fields& fields) override;

  /// Makes it ready for one spin, and has the narrator ask for it.
  void Activate();
  /// Whether it has not been spun yet.
  bool isActive() const { return !startRotate && !finishRotate; }
  /// Both are a press on the wheel.
  void StartButton() { Press(); }
  void StopButton() { Press(); }

 private:
  void Validate() const override;
  void Start() override;
  void Update() override;
  void OnPress(const engine::Touch&) override { Press(); }

  void FillSlots();
  void Press();
  void Spin();
  void Stop();
  engine::Routine RunOut(int slot);
  void GivePrize(int slot);

  engine::Ref<TicketKiosk> _kiosk;
  engine::Ref<engine::Object> m_RouletteGO;  ///< the disc
  std::array<engine::Ref<engine::Object>, kSlotCount> m_Slots;
  std::array<engine::Ref<engine::SpriteRenderer>, kSlotCount> m_SpriteRendererSlots;
  std::vector<engine::Asset<engine::Picture>> m_Items;  ///< the toys
  engine::Ref<engine::Object> _skipButton;
  engine::Ref<DressBox> box;
  engine::ActionList<> _onSpin;
  engine::ActionList<> _onPrize;

  bool startRotate = false;   ///< it is gathering speed
  bool finishRotate = false;  ///< it is running out, or has
  bool isDown = false;        ///< it takes a press now
  float highSpeed = 10;       ///< its present speed, in degrees a second
  float speed = 70;           ///< what it gains each second
  float maxSpeed = 500;
  float time = 0;
  float rezAngle = 0;  ///< where it will come to rest
  QEL::PlayingSound _ticking;
};

}  // namespace StartVideo
