/*
 * Slides a rect between two anchored positions with tweens, and keeps one flag that flips when a
 * slide starts, not when it ends. The forms without an argument wrap the event in an action and
 * pass it to the other forms, so both go through the same guard.
 */
#include "game/kit/ui/ui_movable_panel.h"

#include "engine/tween/tweens.h"

namespace Game::GUI {

using namespace engine;

void UIMovablePanel::Describe(Fields& fields) {
  fields.Required("rectTransform", _rectTransform);
  fields.Required("showPosition", _showPosition);
  fields.Required("hidePosition", _hidePosition);
  fields.Optional("duration", _duration);
  fields.Optional("hideDuration", _hideDuration);
}

void UIMovablePanel::Show() {
  Show({this, [this] { _onShow.Raise(); }});
}

void UIMovablePanel::Hide() {
  Hide({this, [this] { _onHide.Raise(); }});
}

void UIMovablePanel::Show(Action onComplete) {
  // The action of a repeated request is dropped here and does not run.
  if (_isShow) return;
  _isShow = true;
  _tweenShow = AnchoredMoveTo(_rectTransform, _showPosition, _duration).OnComplete(std::move(onComplete));
}

void UIMovablePanel::Hide(Action onComplete) {
  if (!_isShow) return;
  _isShow = false;
  _tweenHide = AnchoredMoveTo(_rectTransform, _hidePosition, _hideDuration.value_or(_duration))
                   .OnComplete(std::move(onComplete));
}

void UIMovablePanel::OnDisable() {
  _tweenShow.Kill();
  _tweenHide.Kill();
}

}  // namespace Game::GUI
