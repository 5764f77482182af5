/*
 * Plays sound tracks on a Timeline and compares the recording with the clip times in the scene
 * text. OpenTimeline() builds a scene with one VOICE track, whose default volume is 1, so the
 * measured shares are the clips' own volumes and fades. Covered are offsets, cuts, loops,
 * cross-fades, the choice of clock, and the stretching of spoken lines by language.
 */
#include "engine/animation/timeline.h"
#include "framework/audio/audio_test.h"
#include "framework/core/pause_manager.h"
#include "framework/localization/localization_manager.h"

namespace {

using namespace engine;
using namespace QEL;

class TimelineAudio : public test::AudioTest {
 protected:
  Ref<Timeline> OpenTimeline(std::string_view clips, std::string_view clock = "game") {
    // Doubled braces are how fmt writes a single brace, which the scene text needs for its maps.
    OpenScene(fmt::format("\n- {{name: Film, Timeline: {{clock: {}, tracks: [Sound: {{group: VOICE, clips: {}}}]}}}}",
                          clock, clips));
    return Named("Film")->Get<Timeline>();
  }
};

TEST_F(TimelineAudio, ClipsSoundWhileTheTimelineIsInThem) {
  const auto timeline = OpenTimeline(R"([{at: 0.25, clipName: Low, offset: 0.5}, {at: 0.75, clipName: Nothing},
      {at: 1, length: 0.5, clip: Sounds/NonLanguage/Mid}, {at: 1.75, length: 9, clipName: High, loop: true}])");
  EXPECT_TRUE(TookError("Sound [Nothing] not found!"));
  // Low starts 0.5 s into its clip and so lasts two quarters. The unknown clip leaves silence, Mid
  // is cut after 0.5 s, and High loops from 1.75 s to the end of the recording.
  EXPECT_EQ(Tune(3), ".LL.MM.HHHHH");
  timeline->Pause();
  EXPECT_EQ(Tune(0.5f), "..");
  timeline->Play();
  EXPECT_EQ(Tune(0.5f), "HH");
  Destroy(Named("Film"));
  EXPECT_EQ(Tune(0.5f), "..");
}

TEST_F(TimelineAudio, OverlappingClipsCrossFadeAndOnTheRealClockIgnoreThePause) {
  OpenTimeline("[{length: 2, clipName: Low, loop: true}, {at: 1, length: 2, clipName: Mid, volume: 0.5}]", "real");
  Step();
  PauseManager::SetPause(true);
  const auto heard = Record(2);
  EXPECT_THAT(heard.Between(0.4f, 0.6f), Mix(1, 0, 0));
  // The overlap runs from 1 s to 2 s. At 1.75 s Low is down to 0.25 and Mid is up to 0.75 of its
  // volume, 0.75 * 0.5 = 0.375.
  EXPECT_THAT(heard.Between(1.7f, 1.8f), Mix(0.25f, 0.375f, 0));
}

TEST_F(TimelineAudio, AClipWithoutSamplesHoldsNothingUp) {
  AddEmptyClip();
  const auto timeline = OpenTimeline("[{clipName: Low}, {at: 0.5, clipName: Void, allow_stretching: true}]");
  EXPECT_EQ(Tune(1.25f), "LLLL.");
  // With no length of its own the clip adds nothing, even though it asks for stretching, which
  // would divide by that length.
  EXPECT_NEAR(timeline->Length(), 1, 0.01f);
}

TEST_F(TimelineAudio, ALineIsStretchedTowardsTheStandardLanguageAndOnlyOutsideIt) {
  struct Case {
    float standardDuration;
    float pitch;
  };
  LocalizationManager::SetLanguage(Language::English);
  Ref<Timeline> timeline;
  // Pitch is clip length over standard duration, held between 0.85 and 1.15: 1 / 0.5 = 2 becomes
  // 1.15, and 1 / 2 = 0.5 becomes 0.85. A duration as short as 0.05 s counts as none given and
  // leaves the pitch at 1.
  for (const Case each : {Case{0.05f, 1}, Case{1 / 1.1f, 1.1f}, Case{0.5f, 1.15f}, Case{2, 0.85f}}) {
    timeline = OpenTimeline(
        fmt::format("[{{clipName: Mid, allow_stretching: true, standard_duration: {}}}]", each.standardDuration));
    EXPECT_NEAR(timeline->Length(), 1 / each.pitch, 0.01f);
    EXPECT_NEAR(Record(1.3f).Between(0.2f, 0.7f).Hertz(), kMid * each.pitch, 10);
  }

  LocalizationManager::SetLanguage(Language::Russian);
  // Playing again is enough to pick up the language. The last case had slowed this line to 0.85,
  // and now it runs at its natural pitch.
  timeline->Play();
  EXPECT_NEAR(timeline->Length(), 1, 0.01f);
  EXPECT_NEAR(Hear().Hertz(), kMid, 15);
}

}  // namespace
