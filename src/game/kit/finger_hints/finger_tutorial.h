#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "game/kit/finger_hints/moving_gestures.h"
#include "game/kit/finger_hints/spot_gestures.h"

namespace QEL_Tutorials {

/// A hint: gestures that one hand of the pool plays in turn. Keep it as a member; it stops when it is destroyed.
///
///     FingerManager::Init();
///     _hint.emplace(Swipe({0, 0}, Directions::Down).SetLoops(3));      // a std::optional<FingerTutorial>
///     _hint->Play();
class FingerTutorial final : public engine::Owner {
 public:
  using Primitives = std::vector<std::shared_ptr<TutorialPrimitiveBase>>;

  /// Claims a hand, which stays hidden until `Play`. Throws when there is no gesture.
  explicit FingerTutorial(Primitives primitives);
  /// The same with copies of these gestures.
  template <std::derived_from<TutorialPrimitiveBase>... Gestures>
  explicit FingerTutorial(const Gestures&... gestures)
      : FingerTutorial(Primitives{std::make_shared<Gestures>(gestures)...}) {}
  ~FingerTutorial() override { Stop(); }

  /// Plays from the first gesture. After its end it claims a hand again.
  void Play();
  /// Ends it without callbacks, and gives the hand back.
  void Stop();
  /// Freezes the hand, until the next `Play`.
  void Pause();
  /// Hides the hand and ends its gesture. The update callback goes on.
  void Hide();
  /// Plays the present gesture from its beginning.
  void Show();
  /// Completes the present gesture now.
  void NextStep();

  /// Called after the last pass. A hint of one gesture makes no passes: use that gesture's own loops and callbacks.
  FingerTutorial& OnComplete(engine::Action callback);
  /// Called in each frame, while it plays and while it is hidden.
  FingerTutorial& OnUpdate(engine::Action callback);
  /// The passes over all its gestures; at least one is played.
  FingerTutorial& SetLoops(int loops);

  bool IsPlaying() const { return _isPlaying; }
  /// Its hand; empty when there is no template for one, or its scene has ended.
  engine::Ref<Finger> FingerTransform() const { return _finger; }

 private:
  void ClaimFinger();
  void PlayStep(size_t index);
  void EndStep(size_t index);
  void AddLoop();
  /// Whether it is between `Play` and its end, paused and hidden included.
  bool IsUnderWay() const { return _activePrimitive && _finger; }

  Primitives _primitiveList;
  std::shared_ptr<TutorialPrimitiveBase> _activePrimitive;
  engine::Ref<Finger> _finger;
  bool _holdsFinger = false;
  int _loops = 1;
  bool _isPlaying = false;
  Callbacks _onCompleteCallbacks;
  engine::Action _onUpdateCallback;
  engine::Tween _hideFingerTween;
};

}  // namespace QEL_Tutorials
