/*
 * Holds the steps that mini-games share, each of which ends in a callback or a scene change. The
 * narration waits on a delayed call, and the countdown is a routine that writes its counts through
 * SetTimerText, for a TimerLabel on the same object to pick up. Each scene reference is optional
 * and is checked before use. Dialog goes through the virtual Exit, so a game that overrides Exit
 * changes both.
 */
#include "game/kit/mini_game/controller_base.h"

#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/localization/language_audio.h"
#include "framework/scenes/scene_loader.h"
#include "game/kit/mini_game/timer_label.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace Game {

using namespace engine;
using namespace QEL;

namespace {

constexpr float kBreathAfterNarration = 0.1f;
constexpr float kCountSeconds = 1;
// TimerLabel compares the label's text with this same word to choose the whistle, so the two must
// change together.
constexpr char kStart[] = "Start";

}  // namespace

void ControllerBase::Describe(Fields& fields) {
  fields.Optional("startAudio", m_StartAudio);
  fields.Optional("timer", m_timerGO);
  fields.Optional("timerText", m_timerText);
  fields.Optional("dialog", m_dialogGO);
  fields.Action("Dialog", this, &ControllerBase::Dialog);
  fields.Action("PlayAgain", this, &ControllerBase::PlayAgain);
  fields.Action("Exit", this, &ControllerBase::Exit);
}

void ControllerBase::StartAudioDialog(Init del) {
  FindTimerText();
  if (m_StartAudio.empty()) return del();

  AudioController::PlaySound(m_StartAudio);
  const Asset<SoundClip> narration = Audio::LanguageAudio::GetSoundByName(m_StartAudio);
  // A clip that is not found counts as 0 seconds, so the callback still comes, after 0.1 seconds.
  // One of 3 seconds gives 3.1.
  const float length = narration ? narration->Length() : 0;
  // The real clock keeps the callback coming even if the game's time is slowed or stopped.
  DelayedCall(length + kBreathAfterNarration, {this, [del = std::move(del)] { del(); }}, Clock::Real);
}

Routine ControllerBase::Timer(int timer, Init currentDelegate) {
  if (m_timerGO) m_timerGO->SetActive(true);
  FindTimerText();
  if (const Ref<TimerLabel> label = m_timerText ? m_timerText->Get<TimerLabel>() : nullptr) {
    // These must be the very strings that the loop below writes: for 3 they are "3", "2", "1" and
    // "Start".
    std::vector<std::string> counts;
    for (int count = timer; count > 0; --count) counts.push_back(std::to_string(count));
    counts.emplace_back(kStart);
    label->Expect(std::move(counts));
  }
  for (int count = timer; count > 0; --count) {
    SetTimerText(std::to_string(count));
    co_await Seconds(kCountSeconds);
  }
  SetTimerText(kStart);
  co_await Seconds(kCountSeconds);
  // Timer(3) gets here after four steps of a second, as "Start" has a step of its own. The label
  // is hidden only after the callback returns.
  currentDelegate();
  if (m_timerGO) m_timerGO->SetActive(false);
}

void ControllerBase::Dialog() {
  // A game may override Exit, so the finger is hidden here whatever the override does.
  TutorialScript::HideInstance();
  Exit();
}

void ControllerBase::PlayAgain() {
  if (m_dialogGO) m_dialogGO->SetActive(false);
}

void ControllerBase::Exit() { ExitToMap(); }

void ControllerBase::SetTimerText(std::string text) {
  FindTimerText();
  if (m_timerText) m_timerText->SetText(std::move(text));
}

void ControllerBase::FindTimerText() {
  // A label wired in the scene wins. Otherwise the search under the timer object runs until it
  // finds one, and the result is kept.
  if (!m_timerText && m_timerGO) m_timerText = m_timerGO->GetInChildren<Text>(Search::All);
}

void ExitToMap() {
  TutorialScript::HideInstance();
  // A second request during a transition still hides the finger, but starts no second switch.
  if (!SceneManagement::SceneLoaderBase::IsLoadingLevel()) SceneLoader::SwitchToScene(Scenes::Map);
}

}  // namespace Game
