#pragma once

#include <utility>

#include "framework/audio/audio_controller.h"
#include "game/flow/kiosk/roulette_script.h"

namespace StartVideo {

/// A collider that stands in for a press on the wheel, once for each `Activate`.
class RouletteButton : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Required("roulette", m_Roulette);
    fields.Action("Activate", this, &RouletteButton::Activate);
  }
  virtual void Activate() { isActive = true; }

 private:
  virtual void Operate(RouletteScript& roulette) = 0;
  void OnPress(const engine::Touch&) override {
    if (std::exchange(isActive, false)) Operate(*m_Roulette);
  }

  engine::Ref<RouletteScript> m_Roulette;
  bool isActive = false;
};

class StartRouletteButton final : public RouletteButton {
  void Operate(RouletteScript& roulette) override { roulette.StartButton(); }
};

class StopRouletteButton final : public RouletteButton {
 public:
  void Activate() override {
    RouletteButton::Activate();
    QEL::AudioController::PlaySound("n-53");
  }

 private:
  void Operate(RouletteScript& roulette) override { roulette.StopButton(); }
};

}  // namespace StartVideo
