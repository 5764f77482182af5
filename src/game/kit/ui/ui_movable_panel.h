#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace Game::GUI {

/// A piece of interface that slides in and out. It begins as hidden. Asked for the state that it is in already, it
/// does nothing and tells nobody.
class UIMovablePanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Slides, and then raises `OnShow` or `OnHide`.
  void Show();
  void Hide();
  /// Slides, and then calls the action in place of the event.
  void Show(engine::Action onComplete);
  void Hide(engine::Action onComplete);

  /// Whether it is shown or on its way in.
  bool IsShow() const { return _isShow; }
  engine::Event<>& OnShow() { return _onShow; }
  engine::Event<>& OnHide() { return _onHide; }

 protected:
  void OnDisable() override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
  engine::Vec2 _showPosition{0};
  engine::Vec2 _hidePosition{0};
  float _duration = 0.5f;
  std::optional<float> _hideDuration;  ///< the same as the way in, unless given
  engine::Tween _tweenShow;
  engine::Tween _tweenHide;
  bool _isShow = false;
  engine::Event<> _onShow;
  engine::Event<> _onHide;
};

}  // namespace Game::GUI
