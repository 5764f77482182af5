/*
 * Follows single sounds and sequences from request to end: order, timing, pauses, pitch, fades and
 * the callbacks on the way. An AudioHandler describes a request, and starting it gives a
 * PlayingSound, a handle that turns empty once its sound is over. Tune() writes a recording as one
 * letter per quarter second, so a clip of one second reads as four letters. Callbacks go into
 * notes, whose contents show which of them ran.
 */
#include "framework/audio/audio_test.h"

namespace {

using namespace engine;
using namespace QEL;
using testing::ElementsAre, testing::IsEmpty, testing::UnorderedElementsAre;
using enum StreamGroup;

using Playback = test::AudioTest;

// Both parameters are copies, since the coroutine outlives the call that starts it.
Routine Await(PlayingSound sound, Action then) {
  co_await sound;
  then();
}

TEST_F(Playback, SequencesKeepTheirOrderIntervalsAndRepeats) {
  struct Case {
    AudioHandler request;
    std::string tune;
  };
  const auto low = AudioController::GetSound("Low");
  const auto high = AudioController::GetSound("High");
  // An entry "||0.5" is a gap in seconds; gaps add up, and a trailing one delays the end. An
  // unreadable gap and a null clip take no time. Intervals come before their clips, in every pass,
  // and one without a clip, the 9, is dropped. A start time wraps round the clip: 2.5 s into one
  // second leaves 0.5 s, or "HH".
  for (Case each : {
           Case{AudioController::Play({"Low", "||0.25", "||0.25", "Mid", "||0.5"}), "LLLL..MMMM.."},
           Case{AudioController::Play({"||0.5", "Low", "||abc", "Mid"}), "..LLLLMMMM"},
           Case{AudioController::Play({low, nullptr, high}), "LLLLHHHH"},
           Case{AudioController::Play("Mid").Intervals({0.25f}).Loops(2), ".MMMM.MMMM"},
           Case{AudioController::Play({"Low", "Mid"}).AddIntervals({0.25f, 0.5f, 9}), ".LLLL..MMMM"},
           Case{AudioController::Play("High").StartTime(2.5f), "HH"},
       }) {
    notes.clear();
    each.request.OnComplete(Note("complete")).OnStop(Note("stop")).Start();
    const float seconds = static_cast<float>(each.tune.size()) / 4;
    // Stops 0.04 s before the end, so nothing may have been called yet. Tune() needs 0.2 s of a
    // quarter for its letter, so cutting 0.05 s or more would lose the last one.
    EXPECT_EQ(Tune(seconds - 0.04f), each.tune);
    EXPECT_THAT(notes, IsEmpty()) << each.tune;
    Play(0.2f);
    EXPECT_THAT(notes, ElementsAre("stop", "complete")) << each.tune;
  }
}

TEST_F(Playback, ALoopGoesOnUntilItIsSwitchedOff) {
  // The second request has an interval, if an empty one, so looping is tried on a sequence as well
  // as on a plain clip.
  for (AudioHandler request : {AudioController::Play("Low"), AudioController::Play("Low").Intervals({0})}) {
    const PlayingSound sound = request.Start().Loop(true);
    EXPECT_EQ(Tune(2.5f), "LLLLLLLLLL");
    EXPECT_TRUE(sound.Loop());
    request.Loop(false);
    // Switching the loop off lets the current pass finish: 2.5 s in, half of the third pass is
    // left.
    EXPECT_EQ(Tune(1), "LL..");
    EXPECT_FALSE(sound);
  }
}

TEST_F(Playback, APauseHoldsASoundAlsoBetweenTheClipsOfASequence) {
  const PlayingSound sound = AudioController::PlaySound({"Low", "||0.5", "Mid"}).OnComplete(Note("complete"));
  Play(0.5f);
  sound.Pause(true);
  EXPECT_EQ(Tune(1), "....");
  sound.Pause(false);
  EXPECT_EQ(Tune(0.75f), "LL.");
  sound.Pause(true);
  EXPECT_EQ(Tune(1), "....");
  sound.Pause(false);
  // Of the gap of 0.5 s, 0.25 s was left when the pause began. That rest runs out during the pause
  // while Mid is held back, so Mid sounds as soon as the pause ends.
  EXPECT_EQ(Tune(1.25f), "MMMM.");
  EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(Playback, PitchChangesToneAndLength) {
  // The result reads as the sound's length: one second at pitch 2 lasts 0.5 s.
  EXPECT_NEAR(AudioController::PlaySound("Low", nullptr, FX, 1, false, 2), 0.5f, 0.01f);
  const auto heard = Record(1);
  EXPECT_NEAR(heard.Between(0.1f, 0.4f).Hertz(), 2 * kLow, 10);
  EXPECT_NEAR(heard.AudibleSeconds(), 0.5f, 0.03f);

  // Dividing a length by a pitch of 0 would give infinity, and a wait built on that would not end.
  EXPECT_TRUE(std::isfinite(AudioController::Play("Low").Pitch(0).Start().TimeLeft()));
  EXPECT_TRUE(std::isfinite(static_cast<float>(AudioController::Play({"Low", "Mid"}).Pitch(0))));
}

TEST_F(Playback, AClipWithoutSamplesTakesNoTimeAndCompletes) {
  AddEmptyClip();
  // There is no length to wrap the start time into, yet the time left must come out as exactly 0.
  EXPECT_EQ(AudioController::Play("Void").StartTime(1).OnComplete(Note("complete")).Start().TimeLeft(), 0);
  AudioController::PlaySound({"Void", "Void"}, FX, 0, 1, true);  // must not spin within one frame
  Step(3);
  EXPECT_THAT(notes, ElementsAre("complete"));
}

TEST_F(Playback, AFadeOutStopsWithoutCompletingAndLeavesTheNextSoundAlone) {
  const PlayingSound loop = AudioController::PlayVoice("Low", 1, true).OnStop(Note("stop"));
  loop.Stop(2);
  // One second into a fade of two, the level is half.
  EXPECT_THAT(Record(2.1f).Between(0.95f, 1.05f), Mix(0.5f, 0, 0));
  EXPECT_THAT(notes, ElementsAre("stop"));

  AudioController::PlayVoice("Low").Stop(30);  // no longer than the second that it has left
  // The fade is cut to the remaining second, so it is at half after 0.5 s. A fade over 30 s would
  // still be near full volume there.
  EXPECT_THAT(Record(1.1f).Between(0.45f, 0.55f), Mix(0.5f, 0, 0));

  AudioController::PlayVoice("High").Stop();
  // A fade put on an idle stream would carry over to the next sound on it and lower or stop Mid.
  AudioController::GetGroup(VOICE).StopSounds(0.1f);  // its one stream is idle, at full volume
  AudioController::PlayVoice("Mid").OnComplete(Note("complete"));
  EXPECT_THAT(Record(1.1f).Between(0.5f, 0.9f), Mix(0, 1, 0));
  EXPECT_THAT(notes, ElementsAre("stop", "complete"));
}

TEST_F(Playback, ASecondFadeReplacesTheFirst) {
  AudioController::PlayVoice("Low", 1, true).FadeVolume(0, 0.2f, Note("first")).FadeVolume(0.5f, 0.5f, Note("second"));
  Play(0.6f);
  EXPECT_THAT(Hear(), Mix(0.5f, 0, 0));
  // The replaced fade does not report its end, so its callback stays silent.
  EXPECT_THAT(notes, ElementsAre("second"));
}

TEST_F(Playback, AHandleStaysEmptyWhenItsStreamPlaysTheNextSound) {
  const PlayingSound first = AudioController::PlaySound("Low").OnComplete(Note("never"));
  const auto source = first.TryGetSource();
  StartRoutine(kForever, Await(first, Note("awaited")));
  Play(0.5f);
  EXPECT_THAT(notes, IsEmpty());
  first.Stop();
  const PlayingSound second = AudioController::PlaySound("Mid");
  // The rest of the test depends on this: both handles refer to the same source, and the first
  // must still not reach the second's sound.
  ASSERT_EQ(second.TryGetSource(), source);

  first.Volume(0).OnComplete(Note("late")).Stop();
  EXPECT_EQ(first, PlayingSound::Empty);
  EXPECT_NE(first, second);
  EXPECT_THAT(Record(1.1f).Between(0.2f, 0.8f), Mix(0, kFx, 0));
  // Stopping released the waiting routine without calling the completion listener, "never". A
  // completion listener added to an empty handle is called all the same, "late".
  EXPECT_THAT(notes, UnorderedElementsAre("awaited", "late"));
}

TEST_F(Playback, SoundsEndWithTheCallersSource) {
  const auto holder = Object::Create("Own");
  const PlayingSound loop =
      AudioController::Play("Low").Loop(true).OnStop(Note("loop")).Start(holder->Add<AudioSource>());
  AudioController::Play({"Mid", "High"}).Loop(true).OnStop(Note("sequence")).Start(holder->Add<AudioSource>());
  EXPECT_THAT(Hear(), Mix(kFx, kFx, 0));
  // A sound on a caller's own source does not hand that source out through its handle.
  EXPECT_FALSE(loop.TryGetSource());

  Destroy(holder);
  Step();
  // These calls go through the group's streams after two of their sources are gone, so they must
  // cope with the missing ones.
  AudioController::SetSoundsVolume(0.5f);
  AudioController::MuteAllStreams(false);
  EXPECT_FALSE(AudioController::GetGroup(FX).IsSoundPlayingAny());
  EXPECT_THAT(Hear(), Mix(0, 0, 0));
  EXPECT_FALSE(loop);
  EXPECT_THAT(notes, UnorderedElementsAre("loop", "sequence"));
}

TEST_F(Playback, ARequestWithoutAClipCallsBackInTheNextFrame) {
  struct Case {
    AudioHandler request;
    std::string error;
  };
  for (Case each : {
           Case{AudioController::Play("Nothing"), "Sound [Nothing] not found!"},
           Case{AudioController::Play({"Nothing", "||1"}), "No sound was found for a queue!"},
           Case{AudioController::PlayRandom(AudioController::Names()), "Audio clip names can not be empty!"},
           Case{AudioController::PlayRandom(Audio::SoundClips()), "AudioClips can not be empty!"},
           Case{AudioController::Play(AudioController::Clip()), "NULL AudioClip"},
       }) {
    notes.clear();
    // The error is logged when the request is made, before anything starts it.
    EXPECT_TRUE(TookError(each.error));
    // Even an empty request reports a short time left, so code that waits for that long gets a
    // usable number.
    EXPECT_EQ(each.request.OnStop(Note("stop")).OnComplete(Note("complete")).Start().TimeLeft(), 0.1f);
    EXPECT_THAT(notes, IsEmpty());
    Step();
    // The order is the reverse of a normal end, where stop comes first.
    EXPECT_THAT(notes, ElementsAre("complete", "stop"));
  }
  EXPECT_EQ(AudioController::GetSoundLength("Nothing"), 0);
  EXPECT_TRUE(TookError("not found"));
}

TEST_F(Playback, AStartedRequestSteersItsSoundAndRefusesWhatComesTooLate) {
  // A negative volume has no effect: the sound is heard at the group's full 0.8.
  AudioHandler request = AudioController::Play("Low").Volume(-5);
  const PlayingSound sound = request.Playing();
  EXPECT_THAT(Hear(), Mix(kFx, 0, 0));
  // Playing() starts the request the first time and then returns the same sound while it lasts.
  // The change of group is refused, but the volume in the same chain still applies.
  EXPECT_EQ(request.Volume(0.5f).LikeMusic().Playing(), sound);
  EXPECT_TRUE(TookError("Can't be changed Group after start"));
  EXPECT_THAT(Hear(), Mix(kFx / 2, 0, 0));
  request.Loops(3);
  EXPECT_TRUE(TookError("Set repetitions not supported"));

  Play(1);
  request.Playing();
  // Once the sound has ended, Playing() starts a new one. It is back at 0.8, because the 0.5 had
  // gone to the earlier sound and not into the request.
  EXPECT_THAT(Hear(), Mix(kFx, 0, 0));

  // A loop that is given passes it cannot have plays to its end, and no longer counts as playing after that.
  const PlayingSound loop = AudioController::PlaySound("Mid", FX, 1, true).Loops(3);
  EXPECT_TRUE(TookError("Set repetitions not supported"));
  Play(1.1f);
  EXPECT_FALSE(loop);
  EXPECT_FALSE(AudioController::IsSoundPlaying("Mid"));
}

TEST_F(Playback, APhraseMovesTheMouthUnlessVoicesAreMuted) {
  std::vector<bool> mouth;
  const Callback<bool> talking{kForever, [&](bool open) { mouth.push_back(open); }};
  AudioController::Play("Low").StartPhrase(talking);
  EXPECT_THAT(Hear(), Mix(1, 0, 0));
  EXPECT_THAT(mouth, ElementsAre(true));
  Play(1);
  AudioController::MuteStreams(VOICE, true);
  // With voices muted the handle is empty and the mouth is not called, so the list keeps its one
  // opening and one closing.
  EXPECT_FALSE(AudioController::Play("Low").StartPhrase(talking));
  EXPECT_THAT(mouth, ElementsAre(true, false));
}

}  // namespace
