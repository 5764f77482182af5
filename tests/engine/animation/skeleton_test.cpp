/*
 * Tests skeletons from the rig's data up to the drawn picture: poses, skins, events, mixing,
 * tracks, and the errors that faulty content gives. Most tests open one puppet, set a clip on a
 * track, let time pass and compare the place of its hand bone. The listeners added by Open write
 * events and finished clips into one list, so their order can be checked as well. The last two
 * tests draw the puppet and look at pixels instead.
 */
#include "engine/animation/bone_follower.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/content/content_check.h"
#include "engine/render/picture.h"
#include "support/screen_test.h"

namespace {

using namespace engine;
using test::Shows;
using testing::ElementsAre;

class SkeletonTest : public test::AppTest {
 protected:
  void Open(const std::string& fields = "") {
    // A mix of 0 makes a new clip take over at once, unless a test sets a mix of its own. Ball
    // follows the hand bone, which lets a test compare the follower with the skeleton.
    OpenScene("[{name: Puppet, SkeletonAnimation: {rig: puppet, mix: 0, " + fields +
              "}, children: [{name: Ball, BoneFollower: hand}]}]");
    puppet = Named("Puppet")->Get<SkeletonAnimation>();
    puppet->OnEvent().Add({puppet, [this](std::string_view name) { heard.emplace_back(name); }});
    // The mark tells the end of a clip from an event inside it, as both go into the same list.
    puppet->OnComplete().Add({puppet, [this](std::string_view name) { heard.push_back(std::string(name) + "!"); }});
  }

  Vec2 Hand() const { return puppet->BoneToWorld("hand").origin; }

  Ref<SkeletonAnimation> puppet;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, PosesFollowSkinBaseLagAndSpeed) {
  Open();
  const struct {
    const char* skin;
    const char* clip;
    Vec2 hand;
  } cases[] = {{"", "rise", {1, 0.125f}},
               {"Short", "rise", {0.5f, 0.0625f}},
               {"", "point", {0, 3}},
               {"", "late", {1, 0.875f}},
               {"", "dash", {1, 0.25f}}};
  for (const auto& [skin, clip, hand] : cases) {
    puppet->SetSkin(skin);
    puppet->SetAnimation(0, clip, true)->SetTrackTime(1.125f);
    EXPECT_LT(glm::distance(Hand(), hand), 0.001f) << skin << " " << clip;
  }
  EXPECT_THROW(puppet->SetSkin("Tall"), std::runtime_error);
  EXPECT_THROW(puppet->SetAnimation(0, "fly", true), std::runtime_error);
}

TEST_F(SkeletonTest, SkinsThatOneSkeletonRequiredAreRequiredOfTheNextAtOnceAndAMissingOneStillFails) {
  OpenScene("[{name: A, SkeletonAnimation: {rig: puppet}}, {name: B, SkeletonAnimation: {rig: puppet}}]");
  const auto a = Named("A")->Get<SkeletonAnimation>();
  const auto b = Named("B")->Get<SkeletonAnimation>();
  a->RequireSkins({"", "Short"});
  b->RequireSkins({"", "Short"});
  // Short is already held by then, but the list must still fail for Tall.
  EXPECT_THROW(b->RequireSkins({"Short", "Tall"}), std::runtime_error);
  b->SetSkin("Short");
  Step();
  EXPECT_LT(glm::distance(b->BoneToWorld("hand").origin, a->BoneToWorld("hand").origin * 0.5f), 0.001f)
      << "the short one's proportions, as the first wore them";
}

TEST_F(SkeletonTest, ReportsEveryEventAndLoopEvenInOneLongFrame) {
  // The large timeScale fits two whole laps and the start of a third into one Step. Nothing may be
  // skipped or merged, and each lap reports its end before the next one begins.
  Open("animation: dash, timeScale: 63");
  Step();
  EXPECT_THAT(heard, ElementsAre("off", "puff", "half", "top", "dash!", "off", "puff", "half", "top", "dash!", "off"));
}

TEST_F(SkeletonTest, AQueueWaitsForTheEndOfTheLoopAndAOneShotHolds) {
  Open("animation: idle, startTime: 0.5");
  // The queued clip waits for the lap in progress: idle starts at 0.5 and ends its lap half a
  // second later, so 0.25 of the 0.75 seconds falls to rise.
  puppet->AddAnimation(0, "rise", false);
  Play(0.75f);
  EXPECT_NEAR(Hand().y, 0.25f, 0.001f);
  Play(3);
  // The clip does not loop, so it holds its last pose exactly and reports its end once, however
  // long it is left.
  EXPECT_EQ(Hand().y, 1);
  EXPECT_THAT(heard, ElementsAre("idle!", "off", "half", "top", "rise!"));
}

TEST_F(SkeletonTest, AListenerMayChangeTheClipAndARoutineMayAwaitOne) {
  Open();
  // This clears the tracks from inside the very notice that also wakes the routine below. The clip
  // set by the routine has to survive that.
  puppet->OnComplete().Add({puppet, [&] { puppet->ClearTracks(); }});
  // The actor is a parameter because a coroutine keeps copies of its parameters, whereas a capture
  // would live in the lambda object.
  const auto act = [](Ref<SkeletonAnimation> actor) -> Routine {
    co_await actor->SetAnimation(0, "rise", true);
    actor->SetAnimation(0, "high", true);
  };
  StartRoutine(puppet, act(puppet));
  Play(0.9f);
  EXPECT_EQ(puppet->AnimationName(), "rise");
  Play(0.2f);
  EXPECT_EQ(puppet->AnimationName(), "high");
}

TEST_F(SkeletonTest, MixesTheShortWayAndASecondTrackComesAndGoes) {
  Open("animation: high");
  Step();
  puppet->SetAnimation(0, "spin", true)->SetMixDuration(1);
  Play(0.5f);
  // Halfway through the mix the root has sunk from 2 to 1. The turn to 350 degrees goes the short
  // way, through -5 and not 175.
  EXPECT_NEAR(puppet->BoneToWorld("root").origin.y, 1, 0.001f);
  EXPECT_NEAR(Named("Ball")->Rotation(), -5, 0.01f);
  EXPECT_LT(glm::distance(Named("Ball")->Position(), Hand()), 0.001f);

  Play(1);
  puppet->SetAnimation(1, "high", true);
  Step();
  // The second track lies over the first and, with no mix, applies in full within one Step.
  EXPECT_EQ(puppet->BoneToWorld("root").origin.y, 2);
  // The track fades out over one second: after 0.75 a quarter of the lift of 2 is left, which is
  // 0.5. The rotation still comes from spin on track 0.
  puppet->SetEmptyAnimation(1, 1);
  Play(0.75f);
  EXPECT_NEAR(puppet->BoneToWorld("root").origin.y, 0.5f, 0.001f);
  EXPECT_NEAR(Named("Ball")->Rotation(), -10, 0.01f);
}

TEST_F(SkeletonTest, KnowsTheSkinsOfItsRigAndItsOwn) {
  // Tall is given on the component and not in the rig, and must be found beside the rig's own
  // skins.
  Open("skins: {Tall: {bones: {hand: {at: [2, 0]}}}}");
  for (const auto& [skin, has] : {std::pair("default", true), {"Short", true}, {"Tall", true}, {"Long", false}}) {
    EXPECT_EQ(puppet->HasSkin(skin), has) << skin;
  }
}

TEST_F(SkeletonTest, WhatIsWornOutlastsClipsAndIsCopied) {
  Open("skins: {default: {slots: {hand: {ball: puppet/body}}}}, clips: {hide: {slots: {hand: {attachment: none}}}}");
  puppet->SetAttachment("hand", "ball");
  puppet->SetAnimation(0, "hide", false);
  EXPECT_EQ(puppet->AttachmentIn("hand"), "");
  puppet->SetAnimation(0, "idle", true);
  puppet->SetSkin("Short");
  // The hide clip covered the attachment just while it played. The ball is back after it, stays
  // through the change of skin, and passes to the copy.
  EXPECT_EQ(Instantiate(Named("Puppet"))->Get<SkeletonAnimation>()->AttachmentIn("hand"), "ball");
  puppet->SetSlotsToSetupPose();
  EXPECT_EQ(puppet->AttachmentIn("hand"), "glove");
}

TEST_F(SkeletonTest, SkinsThatACrowdRequiresStayLoadedWhileOneOfThemStands) {
  OpenScene("[{name: A, SkeletonAnimation: {rig: puppet}}, {name: B, SkeletonAnimation: {rig: puppet}}]");
  // The short skin's glove is worn by none of them, so only the requirement loads its picture.
  const auto gloveIsLoaded = [] {
    // The table keeps weak pointers, so looking does not keep the picture alive. An entry may
    // outlast its picture, hence the second check.
    const auto& loaded = Global<detail::LoadedAssets<Picture>>().byName;
    const auto glove = loaded.find("puppet/glove");
    return glove != loaded.end() && !glove->second.expired();
  };
  EXPECT_FALSE(gloveIsLoaded());
  for (const char* name : {"A", "B"}) Named(name)->Get<SkeletonAnimation>()->RequireSkins({"Short"});
  EXPECT_TRUE(gloveIsLoaded());
  // A refused request must not cost B the skin it already holds, which the steps below rely on.
  EXPECT_THROW(Named("B")->Get<SkeletonAnimation>()->RequireSkins({"Tall"}), std::runtime_error);

  Destroy(Named("A"));
  Step();
  EXPECT_TRUE(gloveIsLoaded()) << "the other still holds the skin";
  Destroy(Named("B"));
  Step();
  EXPECT_FALSE(gloveIsLoaded());
  OpenScene("[{name: C, SkeletonAnimation: {rig: puppet}}]");
  // The rig must not take the skin as loaded because it was required once before; the picture has
  // expired since.
  Named("C")->Get<SkeletonAnimation>()->RequireSkins({"Short"});
  EXPECT_TRUE(gloveIsLoaded()) << "a skin that was let go is loaded again";
}

TEST_F(SkeletonTest, AFaultyClipNamesItsFileAndLine) {
  // Where the problem is empty, just the file and line are compared, not the wording.
  const std::pair<const char*, const char*> cases[] = {
      {"  bones: {leg: {x: 1}}", "the rig has no bone 'leg'"},
      {"  bones: {arm: {x: {1: 0, 0.5: 1}}}", "each key must come later"},
      {"  bones: {arm: {alpha: 1}}", ""},
      {"  base: bad", "the clip 'bad' is made from itself"},
      {"  alias: missing", "there is no clip 'missing'"},
      {"  events: {9: late}", "the clip lasts"},
      {"  bones: }", ""}};
  for (const auto& [line, problem] : cases) {
    WriteContent("own.clips.yaml", "# Two clips.\ngood: {length: 1}\n\nbad:\n" + std::string(line) + "\n");
    WriteContent("own.rig.yaml", "{bones: {arm: {}}, clips: own}");
    const Asset<Rig> rig = Resources::Load<Rig>("own");
    // A faulty clip must not spoil its neighbour. Check then goes through the clips, which brings
    // out the fault in bad.
    EXPECT_EQ(rig->Clips().Get("good")->Length(), 1);
    rig->Check();
    EXPECT_TRUE(TookError("own.clips.yaml:5: " + std::string(problem))) << line;
  }
}

TEST_F(SkeletonTest, EveryRigOfTheGameIsSound) {
  for (const ContentCheck& check : App::GetRegistry().All<ContentCheck>()) {
    // The registry also holds checks on other content, so they are picked by name.
    if (check.what == "rigs" || check.what == "clips" || check.what == "skins") check.run();
  }
}

using SkeletonDrawingTest = test::ScreenTest;

TEST_F(SkeletonDrawingTest, DrawsItsSlotsInTheirKeyedOrder) {
  Show({"name: Puppet, SkeletonAnimation: {rig: puppet, flipX: true, mix: 0}"});
  // With flipX the hand, normally at x = 1, is drawn at -1.
  EXPECT_THAT(At(-1, 0), Shows(0x00ff00));
  Named("Puppet")->Get<SkeletonAnimation>()->SetAnimation(0, "tuck", false);
  Look();
  EXPECT_THAT(At(0, 0), Shows(0xff0000));
  // Both slots cover the centre, and the clip's keys change which lies on top: red at first, blue
  // by 0.6.
  Play(0.6f);
  Look();
  EXPECT_THAT(At(0, 0), Shows(0x0000ff));
}

TEST_F(SkeletonDrawingTest, FadesWithItsCanvas) {
  Show(
      {"name: Canvas, Canvas: {}, CanvasGroup: {alpha: 0.5}, children: [{name: P, scale: 100, SkeletonAnimation: "
       "puppet}]"});
  // Half of 0xff rounds to 0x80, so the red slot shows at half strength.
  EXPECT_THAT(At(0, 0), Shows(0x800000));
}

}  // namespace
