/*
 * Drives the user-facing switches for sound, music and vibration and checks both what is heard and
 * what is stored. A small scene holds three toggles and a button; the tests flip or tap them,
 * record the mix, and relaunch to see which settings last. Vibration runs on Android against a
 * fake native bridge that logs its calls.
 */
#include "engine/ui/toggle.h"
#include "framework/audio/audio_test.h"
#include "framework/audio/button_click_sound.h"
#include "framework/audio/vibration.h"
#include "framework/core/pause_manager.h"
#include "support/fake_services.h"

namespace {

using namespace engine;
using namespace QEL;

class AudioSwitches : public test::AudioTest {
 protected:
  void OpenToggles() {
    OpenScene(R"(
- {name: Sounds, Toggle: {}, QEL.Audio.AudioToggle: Sounds}
- {name: Music, Toggle: {}, QEL.Audio.AudioToggle: Music}
- {name: Vibro, Toggle: {}, QEL.Audio.AudioToggle: Vibro}
- name: Menu
  Canvas: {}
  children: [{name: Button, RectTransform: {size: 200}, Image: {}, QEL.Audio.ButtonClickSound: {}}]
)");
  }

  static Ref<Toggle> ToggleOf(std::string_view name) { return Named(name)->Get<Toggle>(); }

  test::FakeNativeBridge& RelaunchOnAndroid() {
    platform = Platform::Android;
    Relaunch();
    auto& bridge = ReplaceService<NativeBridge, test::FakeNativeBridge>();
    // The classes that the fake reports as present. Clearing the list stands for an app without
    // the plug-in.
    bridge.classes = {"com.rerozavuzo.nativevibration.Vibration"};
    return bridge;
  }
};

TEST_F(AudioSwitches, AToggleThatIsOnMutesAndOnlyTheMasterIsStored) {
  OpenToggles();
  // A desktop cannot vibrate, so this toggle hides itself.
  EXPECT_FALSE(Named("Vibro")->IsActiveSelf());
  AudioController::PlaySound("Low");
  AudioController::PlayMusic("High");
  ToggleOf("Music")->SetOn(true);
  EXPECT_THAT(Hear(), Mix(kFx, 0, 0));
  ToggleOf("Sounds")->SetOn(true);
  EXPECT_THAT(Hear(), Mix(0, 0, 0));

  Relaunch();
  OpenToggles();
  // Sounds drives the master mute, which is stored. The music mute was for that run alone.
  EXPECT_TRUE(ToggleOf("Sounds")->IsOn());
  EXPECT_FALSE(ToggleOf("Music")->IsOn());

  // Showing the state again must not count as the player's unmuting.
  Named("Sounds")->SetActive(false);
  // Setting a volume lifts the mute while the toggle is inactive, so it has to read the state
  // afresh when it is shown again.
  AudioController::SetVolume(0.5f);
  Named("Sounds")->SetActive(true);
  EXPECT_FALSE(ToggleOf("Sounds")->IsOn());
  EXPECT_EQ(AudioController::GetVolume(), 0.5f);
}

TEST_F(AudioSwitches, TheDeveloperMenuMutesTheMusicWithoutStoringThat) {
  const auto panel = Object::Create("Panel");
  AudioController::AddMuteMusicToHiddenMenu(panel);
  AudioController::PlayMusic("High");
  // This toggle works the other way round from those in the scene: off is silent.
  panel->GetInChildren<Toggle>()->SetOn(false);
  EXPECT_THAT(Hear(), Mix(0, 0, 0));
  EXPECT_FALSE(Preferences::HasKey("qelgroupmutedMUSIC"));
}

TEST_F(AudioSwitches, AClickSoundsInAPauseAndBuzzesUntilThatIsSwitchedOff) {
  // This reference belongs to the bridge of the current app, so it is read before the second
  // relaunch, which brings a bridge of its own.
  const auto& calls = RelaunchOnAndroid().calls;
  OpenToggles();
  ASSERT_TRUE(Settle());
  AudioController::PlaySound("Low", StreamGroup::FX, 1, true);
  PauseManager::SetPause(true);
  TapOn("Button");
  // The pause holds the looping Low, while the click, set to High in the project settings, still
  // sounds.
  EXPECT_THAT(Hear(), Mix(0, 0, kFx));
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].method, "Vibrate");
  EXPECT_EQ(std::get<int64_t>(calls[0].arguments.at(0)), 20);

  ToggleOf("Vibro")->SetOn(true);
  const auto& laterCalls = RelaunchOnAndroid().calls;
  Audio::ButtonClickSound::Play();
  EXPECT_THAT(laterCalls, testing::IsEmpty());
}

TEST_F(AudioSwitches, AMissingPlugInEndsVibrationForTheRun) {
  Vibration::Vibrate(10);
  EXPECT_TRUE(Vibration::IsEnabled()) << "the desktop never looks for it";

  RelaunchOnAndroid().classes.clear();
  Vibration::Cancel();
  // The failed Cancel() has already ruled vibration out, and asking for it explicitly does not
  // bring it back.
  Vibration::SetEnabled(true, true);
  EXPECT_FALSE(Vibration::IsEnabled());
}

}  // namespace
