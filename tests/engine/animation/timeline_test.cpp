/*
 * Tests the Timeline: tracks that move, animate and switch objects in step, signals at set times,
 * and what happens on pause, seek, stop and copy. Each scene has a Film with an Actor and a Lamp
 * as children. What happened is written into a global Heard, which a track and a listener can both
 * reach.
 */
#include "engine/animation/timeline.h"

#include "engine/animation/skeleton_animation.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

struct Heard {
  std::vector<std::string> notes;
  std::map<float, float> weights;  // by the clip's start
};

// Writes down when its clips are entered and left, with the clip's inner time, and keeps the
// latest weight of each.
class EchoTrack final : public ClipTrack<TimelineClip> {
  void Enter(TimelineClip&, float time) override { Global<Heard>().notes.push_back(fmt::format("in {:.1f}", time)); }
  void Stay(TimelineClip& clip, float weight) override { Global<Heard>().weights[clip.at] = weight; }
  void Leave(TimelineClip&) override { Global<Heard>().notes.emplace_back("out"); }
};

class TimelineTest : public test::AppTest {
 protected:
  void Configure(AppOptions&, Registry& registry) override { registry.Add(TimelineTrackType::Of<EchoTrack>("Echo")); }

  Ref<Timeline> Open(const std::string& tracks) {
    OpenScene("[{name: Film, Timeline: {tracks: [" + tracks +
              "]}, children: [{name: Actor, SkeletonAnimation: puppet}, {name: Lamp}]}]");
    const Ref<Timeline> film = Named("Film")->Get<Timeline>();
    film->OnStopped().Add([] { Global<Heard>().notes.emplace_back("stopped"); });
    return film;
  }
};

TEST_F(TimelineTest, PlaysItsTracksTogetherAndStopsOnce) {
  // The signal pauses the film at 1.5, so five more seconds change nothing. By then x is 8 * 1.5 /
  // 4 = 3, rise is 0.5 in, and the Lamp is inside its clip from 1 to 2.
  const Ref<Timeline> film = Open(R"(
    Object: {object: Actor, keys: {x: {0: 0, 4 linear: 8}}},
    Animation: {object: Actor, play: {0: idle, 1: rise}},
    Activation: {object: Lamp, clips: {at: 1, length: 1}},
    Signal: {at: {1.5: Film.Pause}})");
  const Ref<SkeletonAnimation> actor = Named("Actor")->Get<SkeletonAnimation>();
  Play(0.5f);
  EXPECT_FALSE(Named("Lamp")->IsActiveSelf());
  Play(5);
  EXPECT_TRUE(Named("Lamp")->IsActiveSelf());
  EXPECT_NEAR(actor->BoneToWorld("root").origin.x, 3, 0.05f);
  EXPECT_NEAR(actor->BoneToWorld("root").origin.y, 0.5f, 0.05f);

  film->Play();
  Play(5);
  // The film has already run to its end at 4, so this stop must not be reported a second time.
  film->Stop();
  EXPECT_NEAR(Named("Actor")->Position().x, 8, 0.001f);
  EXPECT_THAT(Global<Heard>().notes, ElementsAre("stopped"));
}

TEST_F(TimelineTest, AListenerMayRewindItAndStopItAgain) {
  const Ref<Timeline> film = Open("Object: {object: Actor, keys: {x: {0: 0, 1 linear: 8}}}");
  // Stopping from within the notice must not raise it again, or the listener would call itself
  // without end. One note a round is expected.
  film->OnStopped().Add({film, [film] {
                           film->Seek(0);
                           film->Stop();
                         }});
  for (int round = 0; round < 2; ++round) {
    film->Play();
    Play(1.5f);
    EXPECT_FALSE(film->IsPlaying());
    EXPECT_EQ(film->CurrentTime(), 0);
  }
  EXPECT_THAT(Global<Heard>().notes, ElementsAre("stopped", "stopped"));
}

TEST_F(TimelineTest, ClipsBlendAndAreLeftByAPauseOrASeek) {
  // The clips overlap from 1 to 2, so at 1.25 the second has a weight of 0.25 and the first the
  // other 0.75.
  const Ref<Timeline> film =
      Open("Echo: {clips: [{at: 0, length: 2}, {at: 1, length: 3, offset: 10}]}, Signal: {at: {2: Lamp.Destroy}}");
  Play(1.25f);
  EXPECT_NEAR(Global<Heard>().weights[0], 0.75f, 0.001f);
  EXPECT_NEAR(Global<Heard>().weights[1], 0.25f, 0.001f);
  // The jump from 1.25 to 3 leaves both clips and enters the second again at 10 + (3 - 1) = 12. It
  // also passes over the signal at 2, so the Lamp is still there at the end.
  film->Seek(3);
  Play(0.5f);
  // A pause leaves the clip and playing on enters it anew at 12.5, half a second further.
  film->Pause();
  Play(1);
  film->Play();
  Play(1);
  EXPECT_THAT(Global<Heard>().notes,
              ElementsAre("in 0.0", "in 10.0", "out", "out", "in 12.0", "out", "in 12.5", "out", "stopped"));
  EXPECT_TRUE(Stage::Find("Lamp"));
}

TEST_F(TimelineTest, ACopyMovesItsOwnObjects) {
  // The original is stopped, so a move of its Lamp could come just from a copy that still pointed
  // at the old objects.
  Open("Object: {object: Lamp, keys: {y: {0: 0, 1: 3}}}")->Stop();
  const Ref<Object> copy = Instantiate(Named("Film"));
  Play(2);
  EXPECT_NEAR(copy->Find("Lamp")->Position().y, 3, 0.001f);
  EXPECT_EQ(Named("Film")->Find("Lamp")->Position().y, 0);
}

}  // namespace
