/*
 * Watches the label's text instead of being told of changes: whoever writes a new text, as
 * ControllerBase does, sets off the pop, the sound and the voice. The last text announced is
 * remembered, so each change is announced once.
 */
#include "game/kit/mini_game/timer_label.h"

#include "engine/tween/tweens.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_controller.h"

namespace Game {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kPopFrom = 0.3f;
constexpr float kPopSeconds = 0.35f;
/// How far beyond its size the pop's ease goes.
constexpr float kPopOvershoot = 1.1f;

}  // namespace

void TimerLabel::Describe(Fields& fields) {
  fields.Optional("voices", _voices);
  fields.Optional("voiced", _voiced);
}

void TimerLabel::Expect(std::vector<std::string> counts) {
  StartRoutine(MakeTextsReady(Get<Text>(), GetObject(), std::move(counts), {.from = kPopFrom, .most = kPopOvershoot}));
}

void TimerLabel::Validate() const {
  if (!Get<Text>()) throw std::runtime_error("there is no text on this object");
}

void TimerLabel::LateUpdate() {
  const std::string& count = Get<Text>()->GetText();
  // Enabling the label clears the remembered text, so the same count is announced again after
  // that, while an empty text stays silent.
  if (count == _announced) return;
  _announced = count;

  // An earlier pop may still be running, and two tweens would pull at the same scale.
  Tweens::Of(GetObject()).Kill();
  GetObject().SetLocalScale(kPopFrom);
  ScaleTo(GetObject(), 1, kPopSeconds).SetEase(Ease::OutBack);

  AudioController::PlaySound(count == "Start" ? "sfx_whistle" : "sfx_countdown");
  // A text without a line is passed over here, as `at` would throw for it.
  if (_voiced && _voices.contains(count)) AudioController::PlayVoice(_voices.at(count));
}

}  // namespace Game
