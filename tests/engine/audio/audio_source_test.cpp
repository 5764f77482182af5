/*
 * Tests sound by listening to it: generated tones play through an AudioSource while a recorder
 * takes the mixed output, and the tests measure pitch, level and audible time. Low and High differ
 * in frequency, so each can be measured while both sound. The position and playing state that a
 * source reports are compared with what was heard. Later tests cover the trace, the measured
 * length of clips and damaged files.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/sound_decoder.h"
#include "engine/content/content_check.h"
#include "engine/core/trace.h"
#include "support/app_test.h"
#include "support/sound_recorder.h"

namespace {

using namespace engine;
using test::Recording;
using test::ToneClip;

constexpr float kLow = 400;
constexpr float kHigh = 1000;
// The level at which a tone is measured at full volume; other levels are expected as fractions of
// it.
constexpr float kFull = 0.25f;
constexpr float kClose = 0.012f;

class AudioSourceTest : public test::AppTest {
 protected:
  void Configure(AppOptions& options, Registry& /*registry*/) override { options.content.resize(1); }

  // The tone files must be written before OpenSources, whose scene names them.
  void SetUp() override {
    AppTest::SetUp();
    WriteContent("tones/low.opus", ToneClip(kLow, 1));
    WriteContent("tones/high.opus", ToneClip(kHigh, 1));
    WriteContent("half.yaml", "volume: 0.5");
    _recorder = &test::SoundRecorder::Start();
    OpenSources();
  }

  // Kept apart from SetUp because one test restarts the app and needs the same sources again.
  void OpenSources() {
    OpenScene(R"(
      - {name: Low, AudioSource: {clip: tones/low}}
      - {name: High, AudioSource: {clip: tones/high, ignoreListenerPause: true}})");
    low = Named("Low")->Get<AudioSource>();
    high = Named("High")->Get<AudioSource>();
  }

  Recording Hear(float seconds) {
    // Drops what was recorded before, so the result covers just the seconds asked for.
    _recorder->Take();
    Play(seconds);
    return _recorder->Take();
  }

  /// What is heard once a change has settled.
  Recording HearSettled() { return Hear(0.1f).Between(0.03f, 0.1f); }

  Ref<AudioSource> low;
  Ref<AudioSource> high;

 private:
  test::SoundRecorder* _recorder = nullptr;
};

TEST_F(AudioSourceTest, AClipIsHeardForItsLengthOverThePitchAndEndsAtPositionZero) {
  EXPECT_EQ(low->Clip()->Name(), "low");
  EXPECT_EQ(low->Clip()->Samples(), 48'000);
  // With game time standing still, sounds must run on at their own pace.
  Time::SetScale(0);
  for (const float pitch : {1.f, 2.f, 0.5f, 6.f}) {
    low->SetPitch(pitch);
    low->Play();
    // Stops two frames short of the end: at pitch 2 the one-second clip lasts 0.5 seconds. The
    // rest is heard in the next listen, after which the position is 0 again.
    const Recording heard = Hear(1 / pitch - 2 * kFrame);
    EXPECT_NEAR(heard.Hertz(), kLow * pitch, 3 * pitch);
    EXPECT_NEAR(heard.AudibleSeconds(), heard.Seconds(), 0.006f);
    // The position counts in the clip's own seconds, so it moves on by the heard time multiplied
    // by the pitch.
    EXPECT_NEAR(low->Time(), heard.Seconds() * pitch, 1e-3f);
    EXPECT_TRUE(low->IsPlaying());

    EXPECT_NEAR(Hear(0.5f).AudibleSeconds(), 2 * kFrame, 0.008f);
    EXPECT_FALSE(low->IsPlaying());
    EXPECT_EQ(low->TimeSamples(), 0);
  }
}

TEST_F(AudioSourceTest, VolumesMultiplyAndAMutedSoundGoesOn) {
  low->Play();
  // Set before any sound has been mixed, so not even a first sample may slip out at the old
  // volume.
  low->SetVolume(0);
  EXPECT_EQ(Hear(0.1f).Peak(), 0) << "it must not be heard before it was turned down";
  low->SetVolume(1);
  EXPECT_NEAR(HearSettled().Level(kLow), kFull, kClose);
  low->SetVolume(0.8f);
  low->SetMixerGroup(Resources::Load<MixerGroup>("half"));
  AudioListener::SetVolume(0.5f);
  // Source, mixer group and listener multiply: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_NEAR(HearSettled().Level(kLow), kFull * 0.2f, kClose * 0.2f);
  low->SetMute(true);
  EXPECT_EQ(HearSettled().Peak(), 0);
  // Four listens of 0.1 seconds have passed, and the silent ones count as well.
  EXPECT_NEAR(low->Time(), 0.4f, 1e-3f);
}

TEST_F(AudioSourceTest, ALoopHasNoGapAndEndsWithTheLapInWhichItIsSwitchedOff) {
  low->SetLoop(true);
  low->Play();
  const Recording heard = Hear(2.9f);
  const auto same = [](StereoSample a, StereoSample b) { return std::abs(a.left - b.left) < 1e-4f; };
  // Each stretch has a seam in its middle, at 1 and at 2 seconds. A gap or drift at either would
  // make the samples differ.
  EXPECT_TRUE(std::ranges::equal(heard.Between(0.5f, 1.5f).samples, heard.Between(1.5f, 2.5f).samples, same));
  EXPECT_NEAR(heard.Between(2.5f, 2.9f).Level(kLow), kFull, kClose);
  EXPECT_NEAR(low->Time(), 0.9f, 1e-3f);
  // The lap stands at 0.9 and is played out, which leaves 0.1 to hear.
  low->SetLoop(false);
  EXPECT_NEAR(Hear(1).AudibleSeconds(), 0.1f, 1.5f * kFrame);
  EXPECT_FALSE(low->IsPlaying());
}

TEST_F(AudioSourceTest, ItSeeksBeforeAndDuringPlayAndRestartsFromTheBeginning) {
  low->SetTime(0.7f);
  low->Play();
  EXPECT_NEAR(Hear(1).AudibleSeconds(), 0.3f, 0.01f);

  low->Play();
  Play(0.5f);
  // Playing a source that already sounds begins the clip again from 0.
  low->Play();
  EXPECT_EQ(low->Time(), 0);
  Play(0.1f);
  low->SetTime(0.8f);
  // A place set just before Play is kept and not reset to the start, so 0.2 seconds remain.
  low->Play();
  EXPECT_NEAR(Hear(1).AudibleSeconds(), 0.2f, 0.01f);

  // Beyond the end of the clip there is nothing to play, and the source ends without a sound.
  low->SetTime(99);
  low->Play();
  EXPECT_EQ(Hear(0.1f).AudibleSeconds(), 0);
  EXPECT_FALSE(low->IsPlaying());
}

TEST_F(AudioSourceTest, EveryKindOfPauseHoldsThePlaceAndLosesNothing) {
  // A way to pause and resume, whether Low still counts as playing meanwhile, and the level
  // expected of High. High ignores the listener's pause, but the app's pause silences it too.
  struct Case {
    std::string name;
    std::function<void(bool)> pause;
    bool countsAsPlaying;
    float otherLevel;
  };
  const Case cases[] = {
      {"source", [&](bool on) { on ? low->Pause() : low->UnPause(); }, false, kFull},
      {"zero pitch", [&](bool on) { low->SetPitch(on ? 0 : 1); }, true, kFull},
      {"listener", &AudioListener::SetPaused, true, kFull},
      {"app", &App::SetPaused, true, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    low->Play();
    high->Play();
    Play(0.25f);
    each.pause(true);
    const Recording paused = HearSettled();
    EXPECT_NEAR(paused.Level(kLow), 0, kClose);
    EXPECT_NEAR(paused.Level(kHigh), each.otherLevel, kClose);
    EXPECT_EQ(low->IsPlaying(), each.countsAsPlaying);
    EXPECT_NEAR(low->Time(), 0.25f, 1e-3f);
    // High is stopped before the sound resumes, so the audible time below is that of Low alone.
    high->Stop();
    each.pause(false);
    // Paused at 0.25, the clip must still give its remaining 0.75 seconds.
    EXPECT_NEAR(Hear(1).AudibleSeconds(), 0.75f, 0.01f);
  }
}

TEST_F(AudioSourceTest, ASoundThatBeginsInAPauseWaitsWhole) {
  low->Play();
  low->Pause();
  EXPECT_EQ(Hear(2).Peak(), 0);
  // An ended clip reports sample 0, so a waiting one has to report something else.
  EXPECT_NE(low->TimeSamples(), 0) << "it must not look as if it had ended";
  low->Play();
  EXPECT_NEAR(Hear(2).AudibleSeconds(), 1, 0.01f);
}

TEST_F(AudioSourceTest, OneShotsSoundOverTheClipAndAllEndWithTheObject) {
  low->SetPlayOnAwake(true);
  const auto object = Named("Low");
  // Destroying comes second because the object cannot be used after it.
  for (const auto& end : {std::function<void()>([&] { object->SetActive(false); }), {[&] { Destroy(object); }}}) {
    object->SetActive(false);
    // An inactive object must not start a sound; the clip begins through play on awake once the
    // object is active again.
    low->Play();
    EXPECT_FALSE(low->IsPlaying());
    object->SetActive(true);
    // The one-shot takes half volume and sounds together with the source's own clip, and both must
    // fall silent with the object.
    low->PlayOneShot(SoundClip::FromBytes("bundled", ToneClip(kHigh, 1)), 0.5f);
    const Recording both = HearSettled();
    EXPECT_NEAR(both.Level(kLow), kFull, kClose);
    EXPECT_NEAR(both.Level(kHigh), kFull / 2, kClose);
    end();
    EXPECT_EQ(HearSettled().Peak(), 0);
  }
}

TEST_F(AudioSourceTest, TimingAndTraceAreTheSameWithNothingMixed) {
  const auto run = [this] {
    std::vector<std::string> log;
    // Declared after log and so destroyed before it, which keeps the listener from outliving the
    // list it writes to.
    const Owner listener;
    OnTrace().Add({listener, [&](const TraceEntry& entry) { log.emplace_back(entry.name); }});
    low->SetPitch(1.37f);
    for (low->Play(); low->IsPlaying(); Step()) log.push_back(std::to_string(low->TimeSamples()));
    return log;
  };
  const auto mixed = run();
  // The second run opens the scene again without starting a recorder. Names and positions must
  // match the first run step by step.
  Restart();
  OpenSources();
  EXPECT_EQ(run(), mixed);
  EXPECT_EQ(mixed.front(), "low");
}

TEST_F(AudioSourceTest, TheTraceTellsASoundsLengthAndWhereItWasStopped) {
  std::vector<std::tuple<std::string, std::string, TraceEntry::Value>> log;
  const Owner listener;
  OnTrace().Add({listener, [&](const TraceEntry& entry) { log.emplace_back(entry.event, entry.name, entry.value); }});
  low->SetPitch(2);
  low->Play();
  Play(0.25f);
  low->Stop();
  high->Play();
  EXPECT_TRUE(PlayUntil([&] { return !high->IsPlaying(); }, 1.1f));
  // An assertion, because the lines below index into the list.
  ASSERT_EQ(log.size(), 3u);
  // The length is that of the clip itself, 1 second, even at pitch 2.
  EXPECT_EQ(log[0], std::tuple("sound", "low", TraceEntry::Value(1.f)));
  EXPECT_EQ(std::get<1>(log[1]), "low");
  EXPECT_EQ(std::get<0>(log[1]), "sound stopped");
  EXPECT_NEAR(std::get<float>(std::get<2>(log[1])), 0.5f, 0.05f);          // at twice the speed
  EXPECT_EQ(log[2], std::tuple("sound", "high", TraceEntry::Value(1.f)));  // one that plays to its end says no more
}

TEST_F(AudioSourceTest, AClipMeasuresWhatItsDecoderFindsFromAFileOrBytesWholeOrCut) {
  int made = 0;
  for (const float seconds : {0.02f, 0.5f, 3.3f}) {
    const std::string whole = ToneClip(kLow, seconds);
    // A whole file, one cut at two thirds and one cut to 200 bytes: the clip's measured length has
    // to agree with the decoder on damaged data as well.
    for (const std::string& bytes : {whole, whole.substr(0, whole.size() * 2 / 3), whole.substr(0, 200)}) {
      // A new name each time keeps an earlier clip from being found again.
      const std::string name = fmt::format("measured/{}", ++made);
      WriteContent(name + ".opus", bytes);
      std::optional<SoundDecoder> decoder;
      try {
        decoder.emplace(SoundClip::FromBytes(name, bytes));
      } catch (const ContentError&) {
        // What the decoder refuses, loading must refuse too; there are no counts to compare then.
        EXPECT_THROW(Resources::Load<SoundClip>(name), ContentError) << name;
        continue;
      }
      for (const Asset<SoundClip>& clip : {Resources::Load<SoundClip>(name), SoundClip::FromBytes(name, bytes)}) {
        EXPECT_EQ(clip->Samples(), decoder->Samples()) << name;
        EXPECT_EQ(clip->Frequency(), decoder->Frequency()) << name;
      }
    }
  }
}

TEST_F(AudioSourceTest, AMalformedSoundNamesItsFile) {
  std::string holed = ToneClip(kLow, 5);
  // Overwrites 100 bytes in the middle without changing the size, so the file begins and ends as a
  // good one.
  holed.replace(holed.size() / 2, 100, 100, 'x');
  WriteContent("holed.opus", holed);
  WriteContent("words.opus", "these are not samples");
  WriteContent("empty.opus", "");
  for (const ContentCheck& check : App::GetRegistry().All<ContentCheck>()) {
    if (check.what == "sounds decode") check.run();
  }
  for (const char* file : {"holed.opus: ", "words.opus: ", "empty.opus: "}) EXPECT_TRUE(TookError(file));

  // The damaged clip can still be loaded and played. It must come to an end within about its five
  // seconds and report the fault again.
  low->SetClip(Resources::Load<SoundClip>("holed"));
  low->Play();
  EXPECT_TRUE(PlayUntil([&] { return !low->IsPlaying(); }, 5.1f));
  EXPECT_TRUE(TookError("holed.opus: "));
}

}  // namespace
