/*
 * Runs small scenes, written as text, through the real physics and checks where bodies end up and
 * which contacts are reported. A test opens a scene, may hang Feelers on its objects, lets frames
 * or seconds pass, and then reads positions, velocities or the Feelers' notes. Many tests loop
 * over cases and open the scene anew for each, so that no case starts from what the last one
 * moved. The figures rest on frames of 1/60 s, fixed steps of 0.02 s and a gravity of 9.81.
 */
#include "engine/physics/physics.h"

#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its contacts, but for the stays, which it counts.
class Feeler final : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override { Note("enter", other); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { Note("exit", other); }
  void OnCollisionEnter(Collider& other) override { Note("hit", other); }
  void OnCollisionStay(Collider&) override { ++stays; }
  void OnCollisionExit(Collider& other) override { Note("part", other); }

  std::vector<std::string> felt;
  int stays = 0;
  // Called for the next contact that is noted, then dropped; stays do not set it off.
  std::function<void(Collider&)> react;

 private:
  void Note(const std::string& what, Collider& other) {
    felt.push_back(what + " " + other.GetObject().Name());
    // The note is written first and react is emptied before it runs, so a reaction that causes
    // further contacts, or destroys things, neither loses the note nor runs twice.
    if (react) std::exchange(react, {})(other);
  }
};

class PhysicsTest : public test::AppTest {
 protected:
  void Configure(AppOptions&, Registry& registry) override { registry.Components<Feeler>(); }

  /// Opens these objects above a floor whose top is at height 0.
  void OpenOverFloor(const std::string& objects) {
    // One unit high and centred at -0.5, the box has its top at 0; it reaches from -20 to 20
    // sideways.
    OpenScene("[{name: Floor, at: [0, -0.5], BoxCollider: {size: [40, 1]}}, " + objects + "]");
  }
  static Ref<Rigidbody> Body(std::string_view name) { return Named(name)->Get<Rigidbody>(); }
  // Adds a new Feeler at each call, even if the object has one already; the test with "Hull again"
  // relies on that.
  static Ref<Feeler> Feel(std::string_view name) { return Named(name)->Add<Feeler>(); }
};

TEST_F(PhysicsTest, EveryShapeComesToRestOnTheFloorAtItsScaledSize) {
  // The height is how far the shape's lowest point lies below the object. The circle gives (0.4 +
  // 0.5) * 2 = 1.8, the box under a scale of 3 gives 3 / 2 = 1.5, and the child box gives 2 + 0.5
  // = 2.5. Negative scales and the half turn must mirror the shape without changing that height.
  const std::pair<std::string, float> cases[] = {
      {"BoxCollider: {size: [2, 1]}", 0.5f},
      {"scale: [-2, 3], BoxCollider: {size: [2, 1]}", 1.5f},
      {"scale: 2, CircleCollider: {radius: 0.4, offset: [0, -0.5]}", 1.8f},
      {"tilt: [0, 180], CapsuleCollider: {size: [3, 0.8]}", 0.4f},
      {"scale: [-1, 1], PolygonCollider: {points: [[-1, -1], [-1, 1], [1, 1], [1, -1], [0, 0.5]]}", 1},
      {"children: [{at: [0, -2], BoxCollider: {}}]", 2.5f},
  };
  for (const auto& [shape, height] : cases) {
    OpenOverFloor("{name: Thing, at: [0, 4], Rigidbody: {}, " + shape + "}");
    const Ref<Feeler> feeler = Feel("Thing");
    Play(3);
    EXPECT_NEAR(Named("Thing")->Position().y, height, 0.03f) << shape;
    // Exactly one hit and no part: the thing neither bounces off nor loses touch while it settles
    // and rests.
    EXPECT_THAT(feeler->felt, ElementsAre("hit Floor")) << shape;
    EXPECT_GT(feeler->stays, 50) << shape;
  }
}

TEST_F(PhysicsTest, ForcesAndSettingsMoveABodyAsTheyShould) {
  struct Case {
    std::string fields;
    void (*push)(Rigidbody&);
    Vec2 velocityAfterASecond;
  };
  // With autoMass the 2 by 2 box weighs its area, 4, so an impulse of 6 gives 1.5. The force acts
  // for a single fixed step: 100 / 2 * 0.02 = 1. Drag divides the speed by 1.02 in each of 50
  // steps, which leaves 10 / 2.69 = 3.715. The frozen axis takes neither gravity nor impulse, and
  // a kinematic body ignores the impulse.
  const Case cases[] = {
      {"gravityScale: 0.5", [](Rigidbody&) {}, {0, -4.905f}},
      {"mass: 2, freezeY: true", [](Rigidbody& body) { body.AddImpulse({6, 6}); }, {3, 0}},
      {"autoMass: true, gravityScale: 0", [](Rigidbody& body) { body.AddImpulse({6, 0}); }, {1.5f, 0}},
      {"mass: 2, gravityScale: 0", [](Rigidbody& body) { body.AddForce({100, 0}); }, {1, 0}},
      {"drag: 1, gravityScale: 0, velocity: [10, 0]", [](Rigidbody&) {}, {3.715f, 0}},
      {"type: kinematic, velocity: [1, 0]", [](Rigidbody& body) { body.AddImpulse({6, 6}); }, {1, 0}},
  };
  for (const Case& each : cases) {
    OpenScene("[{name: Thing, BoxCollider: {size: 2}, Rigidbody: {" + each.fields + "}}]");
    each.push(*Body("Thing"));
    Play(1);
    EXPECT_LT(glm::distance(Body("Thing")->Velocity(), each.velocityAfterASecond), 0.01f) << each.fields;
  }
}

TEST_F(PhysicsTest, ABodyIsShownMovingEvenlyAndFollowsTheGamesOwnMoves) {
  for (const std::string type : {"dynamic", "kinematic"}) {
    OpenScene("[{name: Thing, Rigidbody: {gravityScale: 0, velocity: [6, 0], type: " + type + "}}]");
    const Ref<Object> thing = Named("Thing");
    Step(3);
    // At 6 units a second a frame of 1/60 s must show 0.1, although fixed steps are longer than
    // frames and some frames have none; showing the bare steps would give jumps of 0.12 and 0.
    // Setting y by hand each frame must not disturb that.
    for (int frame = 1; frame <= 20; ++frame) {
      const float before = thing->Position().x;
      thing->SetY(static_cast<float>(frame));
      Step();
      EXPECT_NEAR(thing->Position().x - before, 0.1f, 1e-3f) << type;
      EXPECT_NEAR(thing->Position().y, frame, 1e-4f) << type;
    }
    // The speed is cleared first, so that nothing carries the body on from the place MovePosition
    // brings it to.
    Body("Thing")->SetVelocity(Vec2(0));
    Body("Thing")->MovePosition({1, 19.5f});
    Play(0.2f);
    EXPECT_LT(glm::distance(thing->Position(), Vec2(1, 19.5f)), 1e-3f) << type;
  }
}

TEST_F(PhysicsTest, WhatIsMovedInFixedUpdatesIsShownEvenlyAndCarriesTheBodiesBelowIt) {
  // Moves the object itself, not its body, so both the smooth showing and the carrying of the
  // bodies below must come from the engine noticing the move.
  struct Mover final : Component {
    void FixedUpdate() override { GetObject().Translate({6 * Time::Delta(), 0}); }
  };
  OpenScene(R"(
    - name: Lift
      Rigidbody: kinematic
      children: [{name: Rider, at: [0, 1], Rigidbody: {gravityScale: 0}}, {name: Seat, Rigidbody: kinematic}])");
  Named("Lift")->Add<Mover>();
  Step(5);
  for (int frame = 0; frame < 60; ++frame) {
    const float before = Named("Lift")->Position().x;
    Step();
    ASSERT_NEAR(Named("Lift")->Position().x - before, 0.1f, 1e-3f);
    ASSERT_LT(glm::distance(Named("Rider")->LocalPosition(), Vec2(0, 1)), 0.01f);
    ASSERT_LT(glm::length(Named("Seat")->LocalPosition()), 0.01f);
  }
}

TEST_F(PhysicsTest, TriggersNoticeWhatIsMovedByHand) {
  for (const std::string body : {"", "Rigidbody: kinematic, "}) {
    OpenScene("[{name: Zone, " + body + "BoxCollider: {trigger: true}}, {name: Raft, at: [5, 0], " + body +
              "children: [{name: Hull, CircleCollider: {trigger: true}}]}]");
    const Ref<Feeler> zone = Feel("Zone");
    // With a body on Raft, the listener beside the body hears of the child's collider; without
    // one, the listener has to sit on Hull itself. The zone is told of Hull either way.
    const Ref<Feeler> raft = Feel(body.empty() ? "Hull" : "Raft");
    // The second place tells shapes from their bounds: at (0.9, 0.9) the bounds overlap, but the
    // circle's centre is 0.57 from the box's corner, more than its radius of 0.5. At (0.9, 0) the
    // gap is 0.4, so they touch.
    for (const Vec2& place : {Vec2(5, 0), Vec2(0.9f, 0.9f), Vec2(0.9f, 0), Vec2(-5, 0)}) {
      Named("Raft")->SetPosition(place);
      Play(0.1f);
    }
    EXPECT_THAT(zone->felt, ElementsAre("enter Hull", "exit Hull")) << body;
    EXPECT_THAT(raft->felt, ElementsAre("enter Zone", "exit Zone")) << body;
    // The 0.1 s at the touching place hold five fixed steps: the first brings the enter, the other
    // four a stay each.
    EXPECT_EQ(zone->stays, 4) << body;
  }
}

TEST_F(PhysicsTest, AnythingMayChangeInsideAContact) {
  const std::function<void(Collider&)> changes[] = {
      [](Collider& ball) { ball.SetEnabled(false); },
      [](Collider& ball) { ball.GetObject().SetActive(false); },
      [](Collider& ball) { Destroy(ball.GetObject()); },
      [](Collider& ball) { Destroy(Ref<Component>(ball.Body())); },
      [](Collider& ball) { ball.Body()->SetEnabled(false); },
      [](Collider& ball) { ball.Body()->SetType(BodyType::Kinematic); },
      [](Collider& ball) { ball.GetObject().SetParent(Named("Floor")); },
      [](Collider& ball) { ball.GetObject().SetLocalScale(0); },
      [](Collider& ball) { Instantiate(ball.GetObject()); },
  };
  for (const auto& change : changes) {
    OpenOverFloor(
        "{name: Ball, at: [0, 1], CircleCollider: {}, Rigidbody: {}},"
        "{name: Other, at: [5, 3], CircleCollider: {}, Rigidbody: {}}");
    // Ball has half a unit to fall and Other two and a half, so the one reaction is spent on Ball.
    // Other then shows that the world still runs as it should after the change.
    Feel("Floor")->react = change;
    const Ref<Feeler> ball = Feel("Ball");
    Play(2);
    // The Ref is empty if the change destroyed the ball, and then there is nothing left to ask.
    if (ball) EXPECT_EQ(ball->felt.at(0), "hit Floor") << "both sides hear of it, whatever the first does";
    EXPECT_NEAR(Named("Other")->Position().y, 0.5f, 0.03f);
  }
}

TEST_F(PhysicsTest, AStarThatIsSwitchedOffIsCollectedOnceByTheEarlierRider) {
  OpenScene(R"(
    - {name: Star, CircleCollider: {trigger: true}}
    - {name: First, at: [0.1, 0], CircleCollider: {}, Rigidbody: kinematic}
    - {name: Second, CircleCollider: {}, Rigidbody: kinematic})");
  const Ref<Feeler> star = Feel("Star");
  // Switches the star off in the middle of reporting First, while Second overlaps it too. Second
  // must not be told any more, though it lies nearer the star's centre: the order in the scene
  // decides. First still gets its exit.
  star->react = [&](Collider&) { star->Get<Collider>()->SetEnabled(false); };
  Play(0.2f);
  EXPECT_THAT(star->felt, ElementsAre("enter First", "exit First"));
}

TEST_F(PhysicsTest, ThoseWhoHearOfAContactFollowTheListenersAndTheBodyAsTheyChange) {
  OpenScene(R"(
    - {name: Zone, Rigidbody: kinematic, BoxCollider: {size: 4, trigger: true}}
    - {name: Raft, children: [{name: Hull, CircleCollider: {}}]}
    - {name: Boat, Rigidbody: kinematic})");
  std::vector<std::pair<std::string, Ref<Feeler>>> ears = {{"Hull", Feel("Hull")}, {"Raft", Feel("Raft")}};
  // Looks in ears at the time of the call, so it also finds Feelers that later stages add. The
  // name must be there already.
  const auto ear = [&](std::string_view name) {
    return std::ranges::find(ears, name, &decltype(ears)::value_type::first)->second;
  };
  // Each change alone, so that each is noticed for itself.
  struct Stage {
    std::function<void()> change;
    std::vector<std::string> hearers;
  };
  // The stages build on one another within one scene. A listener hears if it is enabled and sits
  // with the collider or with the body that the collider belongs to. Boat's Feeler therefore hears
  // nothing until Hull is moved below it.
  const Stage stages[] = {
      {[] {}, {"Hull"}},
      {[&] { ear("Hull")->SetEnabled(false); }, {}},
      {[&] { ear("Hull")->SetEnabled(true); }, {"Hull"}},
      {[] { Named("Raft")->Add<Rigidbody>()->SetType(BodyType::Kinematic); }, {"Hull", "Raft"}},
      {[] { Destroy(Ref<Component>(Body("Raft"))); }, {"Hull"}},
      {[&] { ears.emplace_back("Boat", Feel("Boat")); }, {"Hull"}},
      {[] { Named("Hull")->SetParent(Named("Boat")); }, {"Boat", "Hull"}},
      {[&] { ear("Boat")->SetEnabled(false); }, {"Hull"}},
      {[&] { ears.emplace_back("Hull again", Feel("Hull")); }, {"Hull", "Hull again"}},
  };
  for (const Stage& stage : stages) {
    stage.change();
    // Cleared after the change, so only what is heard in the time that follows counts.
    for (const auto& [name, each] : ears) each->stays = 0, each->felt.clear();
    Play(0.2f);
    std::vector<std::string> heard;
    for (const auto& [name, each] : ears) {
      if (each->stays > 0 || !each->felt.empty()) heard.push_back(name);
    }
    // Ears are in the order they were added, while the stages name their hearers by alphabet.
    std::ranges::sort(heard);
    EXPECT_EQ(heard, stage.hearers);
  }
}

TEST_F(PhysicsTest, ASleeperFallsWhenItsSupportIsIgnoredOrGone) {
  // Ignoring must work from either side and with the layers in either order. The last one ignores
  // a layer that the box is not in yet and lets it rest on, so that only the change of layer can
  // drop it.
  const std::function<void()> removals[] = {
      [] { Named("Floor")->Get<Collider>()->Ignore(*Named("Box")->Get<Collider>()); },
      [] { Named("Box")->Get<Collider>()->Ignore(*Named("Floor")->Get<Collider>()); },
      [] { Named("Floor")->SetX(100); },
      [] { Destroy(Named("Floor")); },
      [] { Physics::IgnoreLayers(0, 3); },
      [] { Physics::IgnoreLayers(3, 0); },
      [this] {
        Physics::IgnoreLayers(0, 5);
        Play(0.5f);
        Named("Box")->SetLayer(5);
      },
  };
  for (const auto& remove : removals) {
    OpenOverFloor("{name: Box, layer: 3, at: [0, 0.5], BoxCollider: {}, Rigidbody: {}, PhysicsSettings: {}}");
    Play(2);
    // Also shows that layers ignored in an earlier round do not carry over into the newly opened
    // scene.
    ASSERT_GT(Named("Box")->Position().y, 0);
    remove();
    Play(1);
    // A free fall of one second ends near 0.5 - 4.9 = -4.4. Reaching -3 takes 0.84 s, so the box
    // must wake almost at once.
    EXPECT_LT(Named("Box")->Position().y, -3);
  }
  OpenScene("[]");
  EXPECT_FALSE(Physics::AreLayersIgnored(0, 3));
}

TEST_F(PhysicsTest, ABallBouncesOffAnEdgeAndAHingeHolds) {
  // The line has a repeated point, a piece with no length. The ball covers 0.8 units in a fixed
  // step, more than its radius, and must not slip through the line. It hits at about 40, leaves at
  // 0.8 of that, 32, and gravity takes some 5 before the check.
  OpenScene(R"(
    - {name: Line, EdgeCollider: {points: [[-5, 0], [0.2, 0], [0.2, 0], [5, 0]]}}
    - {name: Ball, at: [-2, 2], CircleCollider: {bounciness: 0.8}, Rigidbody: {velocity: [0, -40]}}
    - {name: Swing, at: [20, 0], BoxCollider: {}, Rigidbody: {}, HingeJoint: {anchor: [2, 0]}})");
  const Ref<Feeler> ball = Feel("Ball");
  Play(0.6f);
  EXPECT_THAT(ball->felt, ElementsAre("hit Line", "part Line"));
  EXPECT_GT(Body("Ball")->Velocity().y, 20);
  EXPECT_LT(Named("Swing")->Position().y, -1);
  // The anchor is 2 to the right of the box, so the hinge stays at (22, 0) and the box keeps that
  // distance however far it has swung.
  EXPECT_NEAR(glm::distance(Named("Swing")->Position(), Vec2(22, 0)), 2, 0.02f);
}

TEST_F(PhysicsTest, WhatIsAQuarterAsDenseAsTheWaterFloatsAQuarterSunk) {
  // The water's box has its top at height 0, where the surface is too, 10 above its centre. The
  // diver has a density of 1 against 4, so a quarter of its unit height is under water and its
  // centre stands at 0.5 - 0.25. The drag ends the bobbing in time.
  OpenScene(R"(
    - {at: [0, -10], BoxCollider: {size: 20, trigger: true}, Buoyancy: {surface: 10, density: 4, drag: 8}}
    - {name: Diver, at: [0, 3], BoxCollider: {}, Rigidbody: {autoMass: true}})");
  Play(10);
  EXPECT_NEAR(Named("Diver")->Position().y, 0.25f, 0.02f);
}

TEST_F(PhysicsTest, QueriesSeeShapesAsTheyStandNow) {
  OpenScene("[{name: Ell, layer: 2, PolygonCollider: {points: [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]]}}]");
  const Ref<Collider> ell = Named("Ell")->Get<Collider>();
  EXPECT_TRUE(ell->Contains({1.5f, 0.5f}));
  EXPECT_FALSE(ell->Contains({1.4f, 1.4f}));
  Named("Ell")->SetLocalScale({-1, 1});
  // No step is run after the mirroring, so the query itself must take in the new scale. The Ell
  // now lies between x = -2 and 0. The wide capsule reaches from -0.1 to 2.1 and touches it; the
  // tall one, from 0.5 to 1.5, would only have met the old shape.
  EXPECT_THAT(Physics::Overlap(Convex::Capsule({1, 1}, {2.2f, 1}), 1u << 2), ElementsAre(ell));
  EXPECT_THAT(Physics::Overlap(Convex::Capsule({1, 1}, {1, 2.2f})), IsEmpty());
  EXPECT_THAT(Physics::Overlap(Convex::Circle({0, 0}, 9), 1u << 3), IsEmpty());
  Named("Ell")->SetLocalScale(0);
  EXPECT_FALSE(ell->Contains({0, 0}));
}

TEST_F(PhysicsTest, DegenerateShapesAndNumbersNeverReachTheSolver) {
  OpenOverFloor(R"({name: Thing, at: [0, 1], Rigidbody: {autoMass: true}, children: [{name: Part, at: [30, 0],
      BoxCollider: {}, CircleCollider: {}, CapsuleCollider: {}, EdgeCollider: {points: [[0, 0], [1, 1]]}}]})");
  // Tiny, zero, negative, huge and undefined scales are each given a few frames, in which the mass
  // is also worked out from the shapes. The lists end at 1 by 1, so the part is a sound one again
  // before the body itself is tried.
  for (const float x : {1e-6f, 1e-3f, 0.011f, 0.f, -1.f, 1e9f, std::nanf(""), 1.f}) {
    for (const float y : {1e-6f, 0.011f, 1.f}) {
      Named("Part")->SetLocalScale({x, y});
      Step(3);
    }
  }
  // A position that is not a number must not stay in the object, while an endless impulse is
  // refused outright with an exception.
  Named("Thing")->SetPosition(Vec2(std::nanf("")));
  Step(3);
  EXPECT_THROW(Body("Thing")->AddImpulse({kInfinity, 0}), std::invalid_argument);
  EXPECT_TRUE(IsSound(Named("Thing")->Position()));

  // The three points lie on one line. The error has to be taken here, as it is expected.
  OpenScene("[{PolygonCollider: {points: [[0, 0], [1, 1], [2, 2]]}}]", "Flat");
  EXPECT_TRUE(TookError("enclose an area"));
}

}  // namespace
