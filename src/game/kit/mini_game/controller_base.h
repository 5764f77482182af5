#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Game {

/// The base of a mini-game's controller: the narration before play, the countdown, and the way out.
/// A game's own `Describe` calls this one, which declares `startAudio`, `timer`, `timerText`, `dialog` and the three
/// actions below.
class ControllerBase : public engine::Component {
 public:
  /// What sets the game going.
  using Init = engine::Action;

  void Describe(engine::Fields& fields) override;

  /// Plays the intro narration, and calls back a moment after it, in real time. Without one it calls back at once.
  void StartAudioDialog(Init del);
  /// Counts down to "Start", a second a step, and calls back: `StartRoutine(Timer(3, {this, &Race::Go}))`.
  engine::Routine Timer(int timer, Init currentDelegate);

  /// Hides the finger and exits.
  virtual void Dialog();
  /// Hides the dialogue.
  virtual void PlayAgain();
  /// Hides the finger and goes back to the map.
  virtual void Exit();

  static float distance(engine::Vec2 v1, engine::Vec2 v2) { return glm::distance(v1, v2); }

 protected:
  /// Writes on the countdown's label, if there is one.
  void SetTimerText(std::string text);

  // A scene may leave out any of these.
  engine::Ref<engine::Object> m_dialogGO;
  std::string m_StartAudio;
  engine::Ref<engine::Object> m_timerGO;
  engine::Ref<engine::Text> m_timerText;

  /// For the games' own use.
  bool isPause = false;

 private:
  void FindTimerText();
};

/// Hides the finger and fades to the map, unless a transition is already under way.
void ExitToMap();

}  // namespace Game
