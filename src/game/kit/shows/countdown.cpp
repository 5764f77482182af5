/*
 * Plays a countdown as one chain of tweens and calls, all bound to the component. The chain shows
 * the canvas, fades it in, lets the numbers swell one after another, blows the whistle, fades out
 * and reports the end. The calls between the tweens change the text, the sound and the canvas, so
 * their place in the chain sets their timing.
 */
#include "game/kit/shows/countdown.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"

namespace Game::Scripts::Common {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kDigitSwell = 1.2f;

}  // namespace

void Countdown::Describe(Fields& fields) {
  fields.Required("canvas", _canvas);
  fields.Required("canvasGroup", _canvasGroup);
  fields.Required("text", _text);
  fields.Optional("counter", _counter);
  fields.Optional("digitPreviewDuration", _digitPreviewDuration);
  fields.Optional("fingers", _fingers);
  fields.Optional("needHint", _needHint);
  fields.Action("Activate", this, &Countdown::Activate);
}

// With the default values the chain lasts 0.5 + 3 × 1 + 0.5 = 4 seconds. A counter of 0 or less
// adds no numbers, and the whistle follows the fade-in directly.
void Countdown::Activate() {
  std::vector<std::string> numbers;
  for (int number = _counter; number > 0; --number) numbers.push_back(std::to_string(number));
  // Each number shows at its size and swells to rest a little larger.
  StartRoutine(MakeTextsReady(_text, _text->GetObject(), std::move(numbers),
                              {.from = 1, .rest = kDigitSwell, .most = kDigitSwell}));
  const engine::Sequence count(this);
  count.AppendCall({this, [this] { SetShown(true); }}).Append(FadeTo(_canvasGroup, 1, kFadeSeconds));
  for (int number = _counter; number > 0; --number) {
    count.AppendCall({this, [this, number] { ShowNumber(number); }})
        .Append(ScaleTo(_text->GetObject(), kDigitSwell, _digitPreviewDuration).SetEase(Ease::OutExpo));
  }
  count.AppendCall({this, &Countdown::Whistle})
      .Append(FadeTo(_canvasGroup, 0, kFadeSeconds))
      .AppendCall({this, &Countdown::Finish});
}

// The chain belongs to this component, so killing its tweens also drops the calls still to come,
// and OnComplete is not raised.
void Countdown::OnDisable() { Tweens::Of(this).Kill(); }

void Countdown::SetShown(bool shown) {
  _canvas->SetEnabled(shown);
  _canvasGroup->SetInteractable(shown);
}

void Countdown::ShowNumber(int number) {
  QEL::AudioController::PlaySound("sfx_countdown");
  // The swell before left the text at 1.2, so it must go back to 1 for the next number to grow
  // again.
  _text->GetObject().SetLocalScale(1);
  _text->SetText(std::to_string(number));
}

void Countdown::Whistle() {
  _text->SetText("");
  QEL::AudioController::PlaySound("sfx_whistle");
}

void Countdown::Finish() {
  SetShown(false);
  // Listeners run after the canvas is off but before the hint fingers appear.
  _onComplete.Raise();
  ShowHint();
}

void Countdown::ShowHint() {
  // The exchange clears the flag as it reads it, so later counts of this component show no
  // fingers.
  if (!std::exchange(_needHint, false)) return;
  for (const Ref<Object>& finger : _fingers) {
    if (finger) finger->SetActive(true);
  }
}

}  // namespace Game::Scripts::Common
