/*
 * Plays tones through the three stream groups and measures what reaches the mix, to pin down how
 * volumes, mutes, fades and scene changes combine. Every tone has its own frequency, so Mix(low,
 * mid, high) can read several sounds from one recording. Volumes multiply: the sound's own, its
 * group's, then the master's. Tests that need stored state call Relaunch(), which makes a new app
 * on the same preferences and starts the recorder again.
 */
#include "framework/analytics/ads_interop.h"
#include "framework/audio/audio_test.h"
#include "framework/core/audio_core_bridge.h"
#include "framework/scenes/loadable_object.h"

namespace {

using namespace engine;
using namespace QEL;
using testing::ElementsAre, testing::FloatNear, testing::Pointwise, testing::IsEmpty;
using enum StreamGroup;

class AudioGroups : public test::AudioTest {
 protected:
  // Low stands for FX, Mid for VOICE and High for MUSIC in the recordings. At the default volumes
  // that gives 0.8, 0.5 and 0.3.
  static void LoopOneInEachGroup() {
    AudioController::PlaySound("Low", FX, 1, true);
    AudioController::PlayVoice("Mid", 0.5f, true);
    AudioController::PlayMusic("High");
  }
};

TEST_F(AudioGroups, ASoundIsScaledByItsOwnItsGroupsAndTheMasterVolume) {
  LoopOneInEachGroup();
  EXPECT_THAT(Hear(), Mix(kFx, 0.5f, kMusic));
  AudioController::SetSoundsVolume(0.5f);
  // Sounds here means FX and VOICE: 0.8 becomes 0.4 and 0.5 becomes 0.25, while music stays at
  // 0.3.
  EXPECT_THAT(Hear(), Mix(kFx / 2, 0.25f, kMusic));
  AudioController::SetStreamsVolume(2, true);
  AudioController::SetVolume(0.5f);
  // The music was doubled and then halved by the master, 0.3 * 2 * 0.5 = 0.3. The effects took the
  // master alone, 0.4 * 0.5 = 0.2.
  EXPECT_THAT(Hear(), Mix(kFx / 4, 0.125f, kMusic));
  EXPECT_THROW(AudioController::GetGroup(3), std::out_of_range);
}

TEST_F(AudioGroups, OnlyWhatWasSavedHoldsAfterARestart) {
  AudioController::GetGroup(FX).SetVolume(0.5f, true);
  AudioController::EnableMusic(false);
  AudioController::MuteStreams(VOICE, true);
  AudioController::SetVolume(0.1f);
  EXPECT_EQ(Preferences::GetFloat("qelgroupvolumeFX"), 0.5f);
  EXPECT_EQ(Preferences::GetInt("qelgroupmutedMUSIC"), 1);
  Relaunch();
  LoopOneInEachGroup();
  // The FX volume and the music mute were saved. The voice mute and the master volume of 0.1 were
  // not, so Mid is back at 0.5.
  EXPECT_THAT(Hear(), Mix(kFx / 2, 0.5f, 0));

  AudioController::Mute(true, true);
  Relaunch();
  // A plain AudioSource does not go through AudioController, so its silence shows that the saved
  // master mute is applied at launch and not on the first request.
  OpenScene("[{name: Radio, AudioSource: {clip: Sounds/NonLanguage/Low, playOnAwake: true}}]");
  EXPECT_THAT(Hear(), Mix(0, 0, 0)) << "before anybody has asked the audio core for a sound";
  LoopOneInEachGroup();
  EXPECT_THAT(Hear(), Mix(0, 0, 0));
  EXPECT_TRUE(AdsInterop::MuteSounds());
  EXPECT_FALSE(AudioController::IsEnabledSounds());
}

TEST_F(AudioGroups, ASoundMutedOnItsOwnStaysMutedWhenItsGroupComesBack) {
  AudioController::PlaySound("Low").Mute(true);
  AudioController::PlaySound("Mid");
  AudioController::MuteStreams(FX, true);
  // Started while its group is muted, this sound still runs silently and is heard once the group
  // returns.
  AudioController::PlaySound("High");
  EXPECT_THAT(Hear(), Mix(0, 0, 0));
  AudioController::MuteStreams(FX, false);
  EXPECT_THAT(Hear(), Mix(0, kFx, kFx));
}

TEST_F(AudioGroups, AGroupFadesInStepsOfRealTimeAndANewFadeReplacesTheOld) {
  auto& voices = AudioController::GetGroup(VOICE);
  std::vector<float> steps;
  voices.OnGroupVolumeChanged().Add({kForever, [&](float volume) { steps.push_back(volume); }});
  AudioController::PlayVoice("Low", 1, true);
  Time::SetScale(0);
  // A float as second argument is a duration, where a bool would ask for saving. With the time
  // scale at 0 the fade can advance in real time alone.
  voices.SetVolume(0, 1.f);
  const auto fade = Record(1.5f);
  EXPECT_THAT(steps, Pointwise(FloatNear(0.001f), {0.8f, 0.6f, 0.4f, 0.2f, 0.f}));
  // One second is split into five steps of 0.2 s, the first taken at once. Between 0.4 s and 0.6 s
  // the third value, 0.4, therefore holds.
  EXPECT_THAT(fade.Between(0.48f, 0.58f), Mix(0.4f, 0, 0));
  EXPECT_THAT(fade.Between(1, 1.5f), Mix(0, 0, 0));

  voices.SetVolume(1, 5.f);
  // Were the five-second fade towards 1 still running, the level would not rest at 0.5 a second
  // later.
  voices.SetVolume(0.5f, 0.4f);
  Play(1);
  EXPECT_THAT(Hear(), Mix(0.5f, 0, 0));
}

TEST_F(AudioGroups, NewMusicReplacesTheOldUnlessThatIsTheSameOrAwaited) {
  const PlayingSound first = AudioController::PlayMusic("Low");
  Play(0.5f);
  // The name matches without regard to case, so the track goes on from its position and takes just
  // the new volume: 0.3 * 0.5 = 0.15.
  EXPECT_EQ(AudioController::PlayMusic("low", 0.5f), first);
  EXPECT_NEAR(first.Time(), 0.5f, 0.02f);
  EXPECT_THAT(Hear(), Mix(kMusic / 2, 0, 0));

  AudioController::PlayMusic("Mid", 1, false).OnComplete(Note("complete"));
  EXPECT_THAT(Hear(), Mix(0, kMusic, 0));
  AudioController::PlayMusic("High");
  // Mid keeps playing, so the new track starts beside it, both at 0.3, and the refusal is logged
  // as an error.
  EXPECT_THAT(Hear(), Mix(0, kMusic, kMusic));
  EXPECT_TRUE(TookError("[MUSIC] Sound Mid cannot be stopped due to SOLO playback"));
}

TEST_F(AudioGroups, StoppingByNameFindsEveryCopyAndSparesWhatStopListenersStart) {
  const auto source = Object::Create("Own")->Add<AudioSource>();
  AudioController::Play("Low").Start(source).OnStop([] { AudioController::PlaySound("Low", FX, 0.5f); });
  AudioController::PlaySound("Low");
  AudioController::PlaySound({"Mid", "Low"}, VOICE);
  AudioController::PlaySound("High");
  AudioController::PlaySound("Mid").Stop();  // leaves an idle stream for the listener's sound
  Step(2);
  EXPECT_TRUE(AudioController::IsSoundPlaying("mid", VOICE));
  EXPECT_FALSE(AudioController::IsSoundPlaying("Low", VOICE));

  EXPECT_EQ(AudioController::StopSound(""), 0);
  // The three are Low on the caller's own source, Low on a group stream, and the queue in VOICE,
  // which counts although it is still at Mid. The half-volume Low that the stop listener starts
  // during this call must neither be counted nor stopped.
  EXPECT_EQ(AudioController::StopSound("LOW"), 3);
  EXPECT_THAT(Hear(), Mix(kFx / 2, 0, kFx));
}

TEST_F(AudioGroups, OtherPlayersTakePartInQueriesAndStops) {
  auto& effects = AudioController::GetGroup(FX);
  effects.OnSoundPlayingRequest().Add([](std::string_view name, int& count) { count += name == "Film"; });
  effects.OnStopSound().Add([] { throw std::runtime_error("broken"); });
  effects.OnStopSound().Add([](std::string_view, int& count) { count += 2; });
  EXPECT_TRUE(effects.IsSoundPlaying("Film"));
  EXPECT_FALSE(effects.IsSoundPlayingAny());
  // The listener that throws is logged under the group's name and does not keep the next one from
  // adding its 2.
  EXPECT_EQ(effects.StopSound("Film"), 2);
  EXPECT_TRUE(TookError("Audio group FX"));
}

TEST_F(AudioGroups, TheDarkScreenCutsAllButTheMusicAndRefusesNewSounds) {
  LoopOneInEachGroup();
  PlayingSound inTheDark;
  SceneLoaderBase::OnScreenObscured().Add(
      {kForever, [&] { inTheDark = AudioController::Play("Low").Loop(true).OnComplete(Note("complete")).Start(); }});
  ASSERT_EQ(Visit("Map"), "Map");
  // The handle is empty because a sound asked for behind the dark screen is refused.
  EXPECT_FALSE(inTheDark);
  EXPECT_THAT(Hear(), Mix(0, 0, kMusic));
  EXPECT_THAT(notes, IsEmpty());

  AudioController::ReleaseOnChangeScene(false);
  AudioController::PlayVoice("Mid", 1, true);
  ASSERT_EQ(Visit("MainMenu"), "MainMenu");
  // Low comes from the listener above, which runs again in this change of scene and is no longer
  // refused. Mid is the voice that now outlives the change.
  EXPECT_THAT(Hear(), Mix(kFx, 1, kMusic));
}

TEST_F(AudioGroups, ARefusedSoundCountsAsStoppedASecondLaterAndItsWaitEndsWithTheLoading) {
  // Two seconds keep the loading going past the one second after which a refused sound counts as
  // stopped, so the two moments can be told apart.
  const auto slowLoad = []() -> Routine { co_await RealSeconds(2); };
  // Takes its arguments by value because the coroutine resumes long after the temporaries passed
  // to it are gone.
  const auto speak = [](AudioHandler line, Action then) -> Routine {
    co_await line.Start();
    then();
  };
  std::make_shared<LoadableEnumerator>(slowLoad(), "slow")->LoadForNextScene();
  SceneLoaderBase::SwitchToScene("Map");
  ASSERT_TRUE(PlayUntil([] { return !AudioController::IsValidPlay(); }, 5));

  const AudioHandler line = AudioController::Play("Low").OnStop(Note("stop")).OnComplete(Note("complete"));
  StartRoutine(kForever, speak(line, Note("awaited")));
  EXPECT_THAT(Record(0.9f), Mix(0, 0, 0));
  EXPECT_THAT(notes, IsEmpty());
  Play(0.2f);
  EXPECT_THAT(notes, ElementsAre("stop"));
  ASSERT_TRUE(Settle());
  // The awaiting routine resumes after the loading, later than the stop listener. Completion is
  // not reported at all.
  EXPECT_THAT(notes, ElementsAre("stop", "awaited"));
}

TEST_F(AudioGroups, PitchFollowsTheTimeScaleOnlyOnRequest) {
  Time::SetScale(1.5f);
  AudioController::PlaySound("Low");
  EXPECT_NEAR(Hear().Hertz(), kLow, 15);
  AudioCoreBridge::ChangeHandleTimeScaleForAudio(true);
  // The switch reaches a sound that is already playing: 400 Hz * 1.5 = 600 Hz, and back to 400 Hz
  // when it is turned off.
  EXPECT_NEAR(Hear().Hertz(), kLow * 1.5f, 15);
  AudioCoreBridge::ChangeHandleTimeScaleForAudio(false);
  EXPECT_NEAR(Hear().Hertz(), kLow, 15);
}

}  // namespace
