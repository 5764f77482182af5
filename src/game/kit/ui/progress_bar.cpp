/*
 * Turns a value into the fill of an image and an optional percent text, and leaves sliding to the
 * panel, whose completion callbacks raise the bar's own events.
 */
#include "game/kit/ui/progress_bar.h"

#include <cmath>

namespace Game::GUI {

using namespace engine;

void ProgressBar::Describe(Fields& fields) {
  fields.Required("progress", _progress);
  fields.Optional("percent", _percent);
  fields.Required("mover", _mover);
  fields.Optional("onGrown", _onGrown);
  fields.Action("Show", this, &ProgressBar::Show);
  fields.Action("Hide", this, &ProgressBar::Hide);
}

void ProgressBar::UpdateValue(float value, float maxValue, float minValue) {
  // The stored value is empty at first, so the first call gets through even with 0.
  if (value == _lastValue) return;
  _lastValue = value;

  const float before = _progress->FillAmount();
  const float span = maxValue - minValue;
  _progress->SetFillAmount(span == 0 ? 0 : std::abs(value / span));
  if (_percent) _percent->SetText(fmt::format("{:.7g} %", _progress->FillAmount() * 100));
  // Compares the image's fill before and after, so a falling fill raises nothing.
  if (_progress->FillAmount() > before) _onGrown.Raise();
}

void ProgressBar::Show() {
  _mover->Show({this, [this] { _onShowed.Raise(); }});
}

void ProgressBar::Hide() {
  _mover->Hide({this, [this] { _onHiden.Raise(); }});
}

}  // namespace Game::GUI
