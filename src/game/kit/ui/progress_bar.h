#pragma once

#include <optional>

#include "engine/scene/action_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/kit/ui/ui_movable_panel.h"

namespace Game::GUI {

/// A bar that shows how much of a game is done, on a panel that slides in and out.
class ProgressBar final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Fills it by the share that `value` has of the span between the other two.
  void UpdateValue(float value, float maxValue = 1, float minValue = 0);
  void Show();
  void Hide();

  /// Raised at the end of each slide.
  engine::Event<>& OnShowed() { return _onShowed; }
  engine::Event<>& OnHiden() { return _onHiden; }

 private:
  engine::Ref<engine::Image> _progress;
  engine::Ref<engine::Text> _percent;
  engine::Ref<UIMovablePanel> _mover;
  engine::ActionList<> _onGrown;  ///< for the bar's own looks
  std::optional<float> _lastValue;
  engine::Event<> _onShowed;
  engine::Event<> _onHiden;
};

}  // namespace Game::GUI
