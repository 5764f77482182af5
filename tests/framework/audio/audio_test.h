#pragma once

#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller.h"
#include "framework/localization/module.h"
#include "framework/scenes/transition_test.h"
#include "support/sound_recorder.h"

namespace test {

/// An app that knows three tones of a second each, "Low", "Mid" and "High", and records what is mixed.
class AudioTest : public TransitionTest {
 protected:
  static constexpr float kLow = 400;
  static constexpr float kMid = 1000;
  static constexpr float kHigh = 2200;
  // The multipliers of the default groups.
  static constexpr float kFx = 0.8f;
  static constexpr float kMusic = 0.3f;
  static constexpr float kTolerance = 0.04f;

  void Configure(engine::AppOptions& options, engine::Registry& registry) override {
    TransitionTest::Configure(options, registry);
    QEL::RegisterLocalization(registry);
  }

  void SetUp() override {
    static const std::string low = ToneClip(kLow, 1), mid = ToneClip(kMid, 1), high = ToneClip(kHigh, 1);
    WriteContent("ProjectSettings.yaml", "click_btn_sound: High");
    WriteContent("Sounds/NonLanguage/Low.opus", low);
    WriteContent("Sounds/NonLanguage/Mid.opus", mid);
    WriteContent("Sounds/NonLanguage/High.opus", high);
    TransitionTest::SetUp();
    Listen();
  }

  void Relaunch() {
    Restart();
    GetApp().Start("MainMenu");
    Listen();
  }

  Recording Record(float seconds) {
    _recorder->Take();
    Play(seconds);
    return _recorder->Take();
  }

  /// What is heard once the latest change has taken effect.
  Recording Hear() { return Record(0.15f).Between(0.05f, 0.15f); }

  /// How loud a tone is, as a share of the level in its file.
  static float Share(const Recording& recording, float hertz) { return recording.Level(hertz) / 0.25f; }

  /// Matches a recording of the three tones at these shares.
  static auto Mix(float low, float mid, float high) {
    const auto shares = [](const Recording& heard) {
      return std::vector{Share(heard, kLow), Share(heard, kMid), Share(heard, kHigh)};
    };
    return testing::ResultOf(shares, testing::Pointwise(testing::FloatNear(kTolerance), {low, mid, high}));
  }

  /// A letter for each quarter of a second: the tone in its middle, or a dot for silence.
  std::string Tune(float seconds) {
    const Recording recording = Record(seconds);
    std::string tune;
    for (float start = 0; start + 0.2f < seconds; start += 0.25f) {
      const Recording part = recording.Between(start + 0.15f, start + 0.2f);
      tune += Share(part, kLow) > 0.1f ? 'L' : Share(part, kMid) > 0.1f ? 'M' : Share(part, kHigh) > 0.1f ? 'H' : '.';
    }
    return tune;
  }

  /// Adds the clip "Void", which has no samples at all.
  void AddEmptyClip() {
    using namespace std::string_view_literals;
    WriteContent("Sounds/NonLanguage/Void.opus",
                 "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x80\xbb\0\0\0\x77\1\0\2\0\x10\0data\0\0\0\0"sv);
    Relaunch();
  }

  /// An action that appends the word to `notes`.
  engine::Action Note(std::string word) {
    return {engine::kForever, [this, word = std::move(word)] { notes.push_back(word); }};
  }

  std::vector<std::string> notes;

 private:
  void Listen() {
    _recorder = &SoundRecorder::Start();
    Step(2);
  }

  SoundRecorder* _recorder = nullptr;
};

}  // namespace test
