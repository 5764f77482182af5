/*
 * Tests the Animator through small scenes written as text: its states and conditions, plain
 * looping movement, clips that key child objects, and clips of a skeleton. A test opens a scene,
 * sets flags, numbers or triggers, lets time pass with Play or Step, and then reads the pose or
 * the state name. Mouthpiece stands in the scenes as a component whose actions and field an
 * animation can reach.
 */
#include "engine/animation/animator.h"

#include "engine/render/sprite_renderer.h"
#include "support/app_test.h"

struct Mouthpiece final : engine::Component {
  // Words are appended, so the string also shows the order in which events came.
  std::string said;
  float volume = 0;

  void Say(std::string_view words) { said += words; }
  void Describe(engine::Fields& fields) override {
    fields.Optional("volume", volume);
    fields.Action("Say", this, &Mouthpiece::Say);
    // Bears the name of an event in the rig's clip, which is how that event reaches this object.
    fields.Action("top", this, [](Mouthpiece* self) { self->Say("top "); });
  }
};

namespace {

using namespace engine;

class AnimatorTest : public test::AppTest {
 protected:
  void Configure(AppOptions&, Registry& registry) override { registry.Components<Mouthpiece>(); }

  // Sets thing and animator, which are empty before this call. The object is always named Thing,
  // and the text supplies the rest of its fields.
  void Open(const std::string& object) {
    OpenScene("[{name: Thing, " + object + "}]");
    thing = Named("Thing");
    animator = thing->Get<Animator>();
  }

  Ref<Object> thing;
  Ref<Animator> animator;
};

TEST_F(AnimatorTest, FollowsTriggersFlagsAndNumbersOnTwoLayers) {
  // The first layer moves between idle, Run and Leap, while the second waits for IsTalk to start
  // spin. With fade at 0 the poses switch without blending, so exact values can be expected.
  Open(R"(SkeletonAnimation: puppet, Mouthpiece: {}, Animator: {fade: 0, any: {Jump: Leap}, states: {
            idle: {when: {IsRun and Speed > 1: Run}}, Run: {clip: high, when: {not IsRun: idle}},
            Leap: {clip: rise, then: idle}},
          second: {states: {default: {clip: none, when: {IsTalk: spin}}}}})");
  const auto stateAfter = [&](float seconds) {
    Play(seconds);
    return animator->StateName();
  };
  animator->SetBool("IsRun", true);
  // IsRun alone is not enough: Speed has not been set yet and does not pass as more than 1.
  EXPECT_EQ(stateAfter(0.1f), "idle");
  animator->SetFloat("Speed", 2);
  animator->SetBool("IsTalk", true);
  EXPECT_EQ(stateAfter(0.1f), "Run");
  // Both layers show at once: high lifts the root by 2 and spin turns the hand to 350 degrees, so
  // y is 2 - 0.174, about 1.826.
  EXPECT_NEAR(thing->Get<SkeletonAnimation>()->BoneToWorld("hand").origin.y, 2 + std::sin(Radians(350)), 0.001f);

  animator->SetBool("IsRun", false);
  // Two ways out of Run are open now, and the one under any wins: the next state is Leap, not
  // idle.
  animator->SetTrigger("Jump");
  animator->AddEvent("rise", 0.25f, "Say(up, )");
  // At double speed 0.45 seconds cover 0.9 of the one-second rise, still inside Leap. Another 0.1
  // brings it to 1.1, past the end, and then leads on to idle.
  animator->SetSpeed(2);
  EXPECT_EQ(stateAfter(0.45f), "Leap");
  EXPECT_EQ(stateAfter(0.1f), "idle");
  // The added event passes its argument with the trailing space kept. The clip's own top event
  // follows it, and events without a matching action leave no trace.
  EXPECT_EQ(thing->Get<Mouthpiece>()->said, "up, top ");
  EXPECT_THROW(animator->Play("Swim"), std::runtime_error);
}

TEST_F(AnimatorTest, SceneryBobsAroundWhereverItIsPut) {
  Open("at: [0, 5], scale: -2, Animator: {loop: {y: {0: 0, 1: 1, 2: 0}, scale: {0: 1, 1: 0, 2: 1}}, startTime: 0.5}");
  Play(0.25f);
  // Playing the state that is already running must not restart it: 0.5 + 0.25 + 0.25 puts the loop
  // at 1, where y is 5 + 1 and the scale is -2 * 0.
  animator->Play("loop");
  Play(0.25f);
  EXPECT_NEAR(thing->Position().y, 6, 0.001f);
  EXPECT_NEAR(thing->Scale().x, 0, 0.001f);
  // Keys are offsets from where the object stands, so a move during play is kept. At time 22 the
  // two-second loop is back at its start, giving y = 5 + 10 and the full scale of -2.
  thing->Translate({0, 10});
  Play(21);
  EXPECT_NEAR(thing->Position().y, 15, 0.001f);
  EXPECT_NEAR(thing->Scale().x, -2, 0.001f);
}

TEST_F(AnimatorTest, ClipsAreStatesThatKeyChildrenAndStartOverWithTheObject) {
  Open(R"(Animator: {clips: {Shut: {}, Open: {objects: {Door: {alpha: 0, picture: puppet/glove, Mouthpiece.volume: 4},
                                                        Door/Light: {active: true}}}}},
          children: [{name: Door, SpriteRenderer: puppet/paw, Mouthpiece: {}, children: [{name: Light, active: false}]}])");
  const Ref<SpriteRenderer> door = Named("Door")->Get<SpriteRenderer>();
  Step();
  // A quarter into the fade, numbers have gone a quarter of the way (alpha 1 to 0.75, volume 0 to
  // 4 reads 1), while the picture and the active flag have switched already.
  animator->CrossFade("Open", 1);
  Play(0.25f);
  EXPECT_NEAR(door->GetColor().a, 0.75f, 0.001f);
  EXPECT_NEAR(door->Get<Mouthpiece>()->volume, 1, 0.001f);
  EXPECT_EQ(door->GetPicture()->ShortName(), "glove");
  EXPECT_TRUE(Named("Light")->IsActiveSelf());

  // Switching the object off and on returns it to the first state. Shut keys nothing, yet what
  // Open had changed must go back to its former values.
  thing->SetActive(false);
  thing->SetActive(true);
  Step();
  EXPECT_EQ(door->GetColor().a, 1);
  EXPECT_EQ(door->GetPicture()->ShortName(), "paw");
  EXPECT_FALSE(Named("Light")->IsActiveSelf());

  // Open still keys Door and its child; their loss must not keep the state from being entered. The
  // trigger works by the clip's name, with no transition written for it.
  Destroy(Named("Door"));
  Step();
  animator->SetTrigger("Open");
  Play(1);
  EXPECT_TRUE(animator->IsIn("Open"));
}

TEST_F(AnimatorTest, AClipPosesBonesAndSlotsAlikeThroughAStateAndOnTheSkeleton) {
  // Like a cast member: a skeleton that starts a clip of its own unless it is told to start none.
  WriteContent("poser.template.yaml", R"(
parameters: {animation: stand}
name: Poser
SkeletonAnimation:
  rig: puppet
  animation: $animation
  clips:
    stand: {loop: true, length: 1, bones: {arm: {rotation: 10}}, slots: {hand: {attachment: {0: paw}}}}
    wave: {loop: true, length: 1, bones: {arm: {rotation: 90}}, slots: {hand: {attachment: {0: glove}}}})");
  // The same wave is reached in three ways: by the skeleton itself, by an Animator beside it, and
  // by one on the parent that names the skeleton's object. Standing keeps the default clip for
  // comparison.
  OpenScene(R"(
  - {use: poser, name: Direct, with: {animation: wave}}
  - {use: poser, name: Driven, with: {animation: ~}, Animator: {states: {Wave: {clip: wave}}}}
  - name: Rider
    Animator: {skeleton: Body, states: {Wave: {clip: wave}}}
    children: [{use: poser, name: Body, with: {animation: }}]
  - {use: poser, name: Standing})");
  Play(0.5f);
  // An arm at 90 degrees puts the hand at (0, 1); at 10 degrees it is about (0.985, 0.174).
  const struct {
    const char* skeleton;
    Vec2 hand;
    const char* attachment;
  } cases[] = {{"Direct", {0, 1}, "glove"},
               {"Driven", {0, 1}, "glove"},
               {"Rider/Body", {0, 1}, "glove"},
               {"Standing", {std::cos(Radians(10)), std::sin(Radians(10))}, "paw"}};
  for (const auto& [skeleton, hand, attachment] : cases) {
    const Ref<SkeletonAnimation> posed = Named(skeleton)->Get<SkeletonAnimation>();
    EXPECT_LT(glm::distance(posed->BoneToWorld("hand").origin, hand), 0.001f) << skeleton;
    EXPECT_EQ(posed->AttachmentIn("hand"), attachment) << skeleton;
  }
}

TEST_F(AnimatorTest, RefusesWhatItCannotPlay) {
  // Pairs the Animator's fields with the start of the expected message. In the last one, a state
  // that names no clip looks for one of its own name.
  const std::pair<const char*, const char*> cases[] = {
      {"{clips: {a: {objects: {Ghost: {x: 1}}}}}", "there is no 'Ghost'"},
      {"{loop: {alpha: 1}}", "nothing on 'Thing' has a color"},
      {"{loop: {wobble: 1}}", "an object has no channel 'wobble'"},
      {"{clips: {a: {bones: {arm: {x: 1}}}}}", "there is no skeleton here"},
      {"{clips: {a: {}}, any: {Go: b}}", "there is no state 'b'"},
      {"{clips: {a: {}}, any: {Speed >> 1: a}}", "expected NAME"},
      {"{states: {Idle: {}}}", "there is no clip 'Idle'"}};
  for (const auto& [fields, problem] : cases) {
    OpenScene("[{name: Thing, Animator: " + std::string(fields) + "}]");
    EXPECT_TRUE(TookError("Test.scene.yaml:1: " + std::string(problem))) << fields;
  }
}

}  // namespace
