#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace Game::Scripts::Common {

/// Counts 3, 2, 1 on the screen, with a tick for each number and a whistle at the end. After the first count it may
/// show hint fingers, which the game hides again when they have served.
class Countdown final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Starts the count. Disabling the component breaks it off.
  void Activate();
  /// Raised when the count has ended and faded out.
  engine::Event<>& OnComplete() { return _onComplete; }

 private:
  void OnDisable() override;

  void SetShown(bool shown);
  void ShowNumber(int number);
  void Whistle();
  void Finish();
  void ShowHint();

  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Text> _text;
  int _counter = 3;
  float _digitPreviewDuration = 1;
  std::vector<engine::Ref<engine::Object>> _fingers;
  bool _needHint = true;
  engine::Event<> _onComplete;
};

}  // namespace Game::Scripts::Common
