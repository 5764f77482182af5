/*
 * Drives the sand-castle siege through presses, pulls and releases on the sling, and through balls
 * placed straight into the physics world. The fixture boots the scene and waits until a ball can
 * be shot, so a test starts with a loaded sling and a standing castle. Pull and Shoot cover
 * aiming, while Strike and RollIntoChest skip the aim and bring about a hit or an opened chest
 * directly. Results are read from the controller, the scene's objects and the list of sounds
 * heard. The controller and its current ball and castle are looked up at each use, since they
 * change as play goes on.
 */
#include <limits>

#include "engine/animation/skeleton_animation.h"
#include "engine/render/camera.h"
#include "engine/render/dim.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/narration.h"
#include "games/beach-pool/sand-castle/module.h"
#include "games/beach-pool/sand-castle/sand_castle_controller.h"
#include "playtest/sight.h"

namespace {

using namespace engine;
using namespace SandCastle;
using test::IsNear;

class Siege : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    SandCastle::Register(registry);
  }

  // Twenty seconds are allowed for the sling to become ready. By then the rules line n-61 has
  // already begun, which AHitDuringTheRulesLineLeavesTheClockToStart relies on.
  void SetUp() override {
    GameTest::SetUp();
    BootInto("SiegeSandCastleScene");
    ASSERT_TRUE(PlayUntil([] { return Controller().IsReadyToShoot(); }, 20));
  }

  /// Until the rules have been said and the clock runs.
  void AwaitClock() {
    ASSERT_TRUE(PlayUntil([this] { return TimesHeard("n-61") == 1; }));
    // The clock starts when the rules line ends, so its spoken length is played out, with a tenth
    // of a second to spare.
    Play(Game::SecondsToSay("n-61") + 0.1f);
  }

  static SandCastleController& Controller() { return *SandCastleController::Instance(); }
  static Ball& Current() { return *Controller().CurrentBall(); }
  static Rigidbody& Body(const Component& piece) { return *piece.GetObject().Get<Rigidbody>(); }
  static Vec2 Rest() { return Controller().RestPoint(); }
  static bool IsFinished() { return Game::FinishController::Instance()->IsFinishing(); }
  // A switched-off shade reads as 0 whatever alpha its colour still holds, so callers can compare
  // one number for both states.
  static float ShadeAlpha() {
    const Ref<Object> shade = Named("ChestShade");
    return shade->IsActiveSelf() ? shade->Get<Dim>()->GetColor().a : 0;
  }
  int TimesHeard(const std::string& sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }

  /// Presses on the ball in the sling and pulls it that far, without letting go.
  void Pull(Vec2 by, Vec2 pressAt = Vec2(0)) {
    Press(playtest::OnScreen(Rest() + pressAt));
    Step();
    // The pointer travels in six equal moves with a frame after each, so the drag is seen as a
    // motion and not as a jump. A pull of (-1.5, -0.5) goes in moves of about (-0.25, -0.08).
    // pressAt shifts the whole path and leaves the length of the pull as it was.
    for (int i = 1; i <= 6; ++i) {
      MoveTo(playtest::OnScreen(Rest() + pressAt + by * (static_cast<float>(i) / 6)));
      Step();
    }
  }

  void Shoot(Vec2 by) {
    Pull(by);
    Release();
    Step();
  }

  /// Sets a spare ball rolling into the chest, as a ball that lies in the field might.
  static void RollIntoChest(Ball& ball) {
    ball.GetObject().SetActive(true);
    ball.ActivateRb();
    ball.GetObject().SetPosition(Controller().ChestPosition() + Vec2(0.8f, 0.55f));
  }

  // Returns the first of the three balls that is not in the sling. It does not ask whether that
  // ball was shot before, so callers switch it on and place it themselves.
  static Ball& Spare() {
    for (const char* name : {"Balls/First", "Balls/Second", "Balls/Third"}) {
      if (Named(name)->Get<Ball>() != Controller().CurrentBall()) return *Named(name)->Get<Ball>();
    }
    throw std::logic_error("no spare ball");
  }

  /// Drops a spare ball hard on the top of the castle.
  static Ref<Example> Strike() {
    // Takes the highest sand block; of two at equal height the earlier one stays chosen. The
    // castle must still list at least one block, because front() on an empty vector is undefined.
    Ref<Example> block = Pieces(false).front();
    for (const auto& piece : Pieces(false)) {
      if (piece->GetObject().Position().y > block->GetObject().Position().y) block = piece;
    }
    Ball& ball = Spare();
    ball.GetObject().SetActive(true);
    ball.ActivateRb();
    // From 1.6 above the block's centre at a speed of 8, the ball needs at most about 0.2 seconds
    // to arrive, so callers play 0.3 seconds or more before they look for the burst.
    ball.GetObject().SetPosition(block->GetObject().Position() + Vec2(0, 1.6f));
    Body(ball).SetVelocity({0, -8});
    return block;
  }

  /// The clock runs out while a ball is still about, or the chest is on its way to the front.
  void EndByTheClock(bool chestOpening) {
    AwaitClock();
    const Ref<Castle> castle = Controller().CurrentCastle();
    if (chestOpening) {
      RollIntoChest(Spare());
      Play(0.5f);
      // Stops here if the chest was not reached, since the checks below would then say nothing
      // about a chest that is opening.
      ASSERT_EQ(Controller().ChestsOpened(), 1);
    }
    // Go is called on the clock's component directly, so the test need not play through the whole
    // time limit.
    Named("Clock")->Get<Zorpinov::WaitAndDo>()->Go();
    Play(0.5f);
    if (!chestOpening) {
      // The strike comes after the clock has ended the game. The fx-18 check proves that it
      // landed, so the later checks really cover a late hit.
      Strike();
      Play(0.5f);
      ASSERT_GE(TimesHeard("fx-18"), 1);
    }
    EXPECT_FALSE(Controller().IsReadyToShoot());
    Play(Game::SecondsToSay("n-53"));
    EXPECT_TRUE(IsFinished());
    EXPECT_EQ(TimesHeard("n-53"), 1);
    // No n-44 and the same castle as before show that neither the late hit nor the opening chest
    // led on to another round.
    EXPECT_EQ(TimesHeard("n-44"), 0);
    EXPECT_EQ(Controller().CurrentCastle(), castle);
    EXPECT_FALSE(Controller().IsReadyToShoot());
  }

  // Pieces come in the order of Details(), and switched-off ones are not filtered out. Calls on
  // the same castle can therefore be matched by index, as the blast test does with its bombs.
  static std::vector<Ref<Example>> Pieces(bool bombs) {
    std::vector<Ref<Example>> found;
    for (const auto& piece : Controller().CurrentCastle()->Details()) {
      if (piece->IsBomb() == bombs && !piece->IsChest()) found.push_back(piece);
    }
    return found;
  }
};

TEST_F(Siege, EveryCastleAndTheFarthestPullAreWholeOnEveryScreen) {
  OnEveryShape("SiegeSandCastleScene", [](Vec2 shape) {
    const Rect view = Camera::Main()->View();
    const auto inView = [&view](const Rect& seen) { return view.Contains(seen.min) && view.Contains(seen.max); };
    for (const auto* name : {"Keep", "Pyramid", "TwinTowers", "LongWall"}) {
      const Ref<Object> castle = Named(name);
      // Each castle is switched on only to be measured, then put back as it was, so that the next
      // shape starts from the same scene.
      const bool standing = castle->IsActiveSelf();
      castle->SetActive(true);
      for (const auto& piece : castle->GetAllInChildren<SpriteRenderer>()) {
        EXPECT_TRUE(inView(piece->Bounds())) << piece->GetObject().Path() << " is cut at " << shape.x << "x" << shape.y;
      }
      castle->SetActive(standing);
    }
    // The ball is drawn in several parts, so their bounds are joined before the whole is moved.
    Rect ball = Named("Balls/First")->GetAllInChildren<SpriteRenderer>().front()->Bounds();
    for (const auto& part : Named("Balls/First")->GetAllInChildren<SpriteRenderer>())
      ball = ball.Joined(part->Bounds());
    // This is the shift that puts the ball's centre at full reach, straight left of the rest
    // point. With rest at (-3, -1), a reach of 2 and the centre at (-5, -2), it is (0, 1), and the
    // centre moves to (-5, -1).
    const Vec2 pulled = Rest() - Vec2(Controller().MaxDistance(), 0) - ball.Centre();
    EXPECT_TRUE(inView({ball.min + pulled, ball.max + pulled})) << "the farthest pull at " << shape.x << "x" << shape.y;
  });
}

TEST_F(Siege, OnlyAPressOnTheBallAndAPullOfMoreThanAUnitShoot) {
  const Ref<Ball> first = Controller().CurrentBall();
  // This pull is about 1.58 long, enough to shoot, but it begins 2.5 above the ball, so no aim may
  // start.
  Pull({-1.5f, -0.5f}, /*pressAt=*/{0, 2.5f});
  EXPECT_FALSE(Controller().IsAiming());
  Release();
  Step();
  EXPECT_THAT(first->pose(), IsNear(Rest()));

  // About 0.85 long and so under one unit: the aim and its dots appear, yet letting go puts the
  // same ball back unthrown.
  Pull({-0.8f, -0.3f});
  EXPECT_TRUE(Controller().IsAiming());
  EXPECT_TRUE(Named("Path/Dots")->IsActiveInHierarchy());
  Release();
  Step();
  EXPECT_EQ(Controller().CurrentBall(), first);
  EXPECT_FALSE(first->isThrowed);
  EXPECT_THAT(first->pose(), IsNear(Rest()));
  EXPECT_FALSE(Named("Path/Dots")->IsActiveInHierarchy());
}

TEST_F(Siege, APressOnASpareBallLeavesTheSlingsBallAlone) {
  const Ref<Ball> first = Controller().CurrentBall();
  Ball& spare = Spare();
  const Vec2 spareAt = spare.pose();
  Press(playtest::OnScreen(spareAt));
  Step();
  for (int i = 1; i <= 6; ++i) {
    MoveTo(playtest::OnScreen(spareAt + Vec2(-2, 0.5f) * (static_cast<float>(i) / 6)));
    Step();
  }
  EXPECT_FALSE(Controller().IsAiming());
  EXPECT_FALSE(Named("Path/Dots")->IsActiveInHierarchy());
  EXPECT_THAT(first->pose(), IsNear(Rest()));
  Release();
  Step();
  EXPECT_FALSE(first->isThrowed);
  EXPECT_EQ(Controller().CurrentBall(), first);
  EXPECT_THAT(spare.pose(), IsNear(spareAt));
}

TEST_F(Siege, ThePullIsHeldLeftOfTheLineAndWithinReachAndSetsTheImpulse) {
  // The first pull goes right and must be stopped by the line, the second is about 7.8 long and
  // goes far beyond reach, and the third is a short one to the left.
  for (const Vec2& by : {Vec2(4, -1), Vec2(-6, -5), Vec2(-1.2f, 0.4f)}) {
    SCOPED_TRACE(by.x);
    ASSERT_TRUE(PlayUntil([] { return Controller().IsReadyToShoot(); }, 5));
    const Ref<Ball> ball = Controller().CurrentBall();
    Pull(by);
    // The velocity is checked against where the ball was really held, not against the pull asked
    // for, because either limit may have moved it. The spot is read before the release, after
    // which the ball flies off.
    const Vec2 held = ball->pose();
    EXPECT_LE(held.x, Controller().NotThrowBallXMax() + 1e-4f);
    EXPECT_LE(glm::distance(held, Rest()), Controller().MaxDistance() + 1e-4f);
    Release();
    Step();
    ASSERT_TRUE(ball->isThrowed);
    EXPECT_THAT(Body(*ball).Velocity(), IsNear((Rest() - held) * Controller().PushForce(), 0.35f));
  }
}

TEST_F(Siege, ShotsTakeTheBallsInTurnAndTheFourthBringsTheFirstBack) {
  std::vector<Ref<Ball>> used;
  for (int shot = 0; shot < 4; ++shot) {
    ASSERT_TRUE(PlayUntil([] { return Controller().IsReadyToShoot(); }, 5));
    used.push_back(Controller().CurrentBall());
    Shoot({-1.7f, 0.2f});  // a flat shot into the sand
    Play(0.3f);
  }
  // All three pairs are compared, since two unequal neighbours would still allow the first and
  // third balls to be the same.
  EXPECT_NE(used[0], used[1]);
  EXPECT_NE(used[1], used[2]);
  EXPECT_NE(used[0], used[2]);
  EXPECT_EQ(used[3], used[0]);
  ASSERT_TRUE(PlayUntil([] { return Controller().IsReadyToShoot(); }, 5));
  EXPECT_EQ(Controller().CurrentBall(), used[1]);
  EXPECT_THAT(used[1]->pose(), IsNear(Rest()));
}

TEST_F(Siege, BlastsMoveSandButNeverBombsNorAPieceAtTheirCentre) {
  Play(1);  // let the castle settle
  std::vector<Vec2> bombsAt;
  for (const auto& bomb : Pieces(true)) bombsAt.push_back(bomb->GetObject().Position());
  // The block farthest from every bomb, so that no bomb stands on what the blasts push
  const auto nearestBomb = [&](const Ref<Example>& piece) {
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2& bomb : bombsAt) nearest = std::min(nearest, glm::distance(bomb, piece->GetObject().Position()));
    return nearest;
  };
  const auto blocks = Pieces(false);
  // Picks the block whose nearest bomb is farthest away. If three blocks have their nearest bombs
  // at 1.2, 3.0 and 2.1, the second is taken. Without bombs all of them tie at the largest float,
  // and max_element returns the first.
  const Ref<Example> block =
      *std::ranges::max_element(blocks, {}, [&](const Ref<Example>& piece) { return nearestBomb(piece); });
  const Vec2 blockAt = Body(*block).Position();

  // The first blast sits exactly on the block, where the direction away from the centre has no
  // length and normalising it would give NaN; the isfinite check guards against that. The second,
  // 1.5 to the left, is the one that has to set the block moving.
  Controller().Explosion(blockAt, 2);
  Controller().Explosion(blockAt + Vec2(-1.5f, 0), 2);
  Step(2);
  const Vec2 after = block->GetObject().Position();
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y));
  EXPECT_GT(glm::length(Body(*block).Velocity()), 0.5f);
  for (size_t i = 0; i < bombsAt.size(); ++i) {
    EXPECT_THAT(Pieces(true)[i]->GetObject().Position(), IsNear(bombsAt[i], 0.05f));
  }
}

TEST_F(Siege, ABallThatStrikesABlockBurstsWithIt) {
  Play(1);
  // Strike calls Spare again and gets this same ball, because the ball in the sling has not
  // changed in between.
  const Ref<Ball> ball = &Spare();
  const Ref<Example> block = Strike();
  Play(0.3f);
  EXPECT_FALSE(block->GetObject().IsActiveSelf());
  EXPECT_FALSE(ball->GetObject().IsActiveSelf());
  EXPECT_GE(TimesHeard("fx-18"), 1);
  ASSERT_TRUE(Stage::Find("Burst"));
  Play(2);
  EXPECT_FALSE(Stage::Find("Burst", Search::All)) << "the burst removes itself once its sand has fallen";
}

TEST_F(Siege, EveryCastleStandsItsSandOnTheChestsLidAndNotInIt) {
  constexpr float kDrawnOutline = 0.08f;
  const Rect chest = Named("Chest")->Get<SkeletonAnimation>()->Bounds();
  for (const char* name : {"Keep", "Pyramid", "TwinTowers", "LongWall"}) {
    SCOPED_TRACE(name);
    // The castle on show is put away first, and each one tested is switched off at the end of its
    // turn, so that no two stand in the same place.
    Controller().CurrentCastle()->GetObject().SetActive(false);
    const Ref<Castle> castle = Named(name)->Get<Castle>();
    castle->Activate();
    Play(1.5f);
    int onTheLid = 0;
    for (const auto& piece : castle->Details()) {
      if (piece->IsChest()) continue;
      const Rect drawn = piece->GetObject().Get<SpriteRenderer>()->Bounds();
      // A piece wholly to the left or right of the chest says nothing about the lid.
      if (drawn.max.x <= chest.min.x || drawn.min.x >= chest.max.x) continue;
      // With the lid at -2, a piece whose bottom is at -2.1 fails, one at -1.95 passes and counts
      // as standing on the lid, and one at -1.5 passes as part of a higher layer without being
      // counted.
      EXPECT_GE(drawn.min.y, chest.max.y - kDrawnOutline) << "a piece sinks into the chest";
      onTheLid += drawn.min.y < chest.max.y + kDrawnOutline;
    }
    EXPECT_GE(onTheLid, 1) << "nothing stands on the chest";
    castle->GetObject().SetActive(false);
  }
}

TEST_F(Siege, APieceKnockedOutOfTheFieldOrPastTheScreensRightEdgeIsParked) {
  const float pastTheEdge = Camera::Main()->View().max.x + 0.5f;
  const Ref<Example> block = Pieces(false).front();
  const Ref<Example> other = Pieces(false).back();
  // The two blocks leave in different ways: one is put far off in the castle's local space, the
  // other half a unit beyond the right edge of the view in world space.
  block->GetObject().SetLocalPosition({20, 2});
  other->GetObject().SetPosition({pastTheEdge, -3.9f});
  Play(1);
  for (const auto& piece : {block, other}) {
    EXPECT_THAT(piece->GetObject().LocalPosition(), IsNear({-15, -1.92f}, 1)) << "it rests there, by others parked";
    EXPECT_GT(Body(*piece).Drag(), 50);
  }
}

TEST_F(Siege, ThePouchHoldsTheBallAcrossThePullAndGoesBackWithTheBands) {
  const Ref<Object> pouch = Named("Slingshot/Pouch");
  for (const Vec2& by : {Vec2(-1.6f, -0.6f), Vec2(-0.3f, -1.5f)}) {
    SCOPED_TRACE(by.y);
    ASSERT_TRUE(PlayUntil([] { return Controller().IsReadyToShoot(); }, 5));
    const Ref<Ball> ball = Controller().CurrentBall();
    Pull(by);
    // The band's middle point is where it meets the ball, and the pouch has to sit on that same
    // local point.
    const Vec2 meet = Named("Slingshot/FrontBand")->Get<LineRenderer>()->Points()[1];
    EXPECT_THAT(pouch->LocalPosition(), IsNear(meet));
    // Its bow, drawn downwards, points along the pull, away from the fork.
    const float bow = Radians(pouch->Rotation() - 90);
    const Vec2 pull = glm::normalize(ball->pose() - Rest());
    // A dot product above 0.9 allows about 26 degrees of error. At rotation 0 the bow points down,
    // (0, -1); at -90 it points left, (-1, 0), which suits a pull straight to the left.
    EXPECT_GT(glm::dot(Vec2(std::cos(bow), std::sin(bow)), pull), 0.9f);
    Release();
    Step();
    EXPECT_THAT(pouch->LocalPosition(), IsNear(Vec2(0)));
  }
}

TEST_F(Siege, AChestReachedWhileAimingLetsGoOfTheAim) {
  Pull({-1.6f, -0.6f});
  ASSERT_TRUE(Controller().IsAiming());
  RollIntoChest(Spare());
  Play(0.2f);
  EXPECT_EQ(Controller().ChestsOpened(), 1);
  EXPECT_FALSE(Controller().IsAiming());
  EXPECT_FALSE(Named("Path/Dots")->IsActiveInHierarchy());
  for (const auto* band : {"Slingshot/BackBand", "Slingshot/FrontBand"}) {
    EXPECT_THAT(Named(band)->Get<LineRenderer>()->Points()[1], IsNear(Vec2(0)));
  }
  // The pointer is still down when the chest drops the aim, so this late release must not throw
  // the ball.
  Release();
  Step();
  EXPECT_FALSE(Current().isThrowed);
}

TEST_F(Siege, ThreeChestsTakeThreeCastlesAndGiveToysButNeverTheFirst) {
  // The castle already standing is in the set from the start. The first two chests add one each,
  // so a size of 3 means that none came twice.
  std::set<const Castle*> castles{Controller().CurrentCastle().Get()};
  for (int chest = 1; chest <= 3; ++chest) {
    ASSERT_TRUE(PlayUntil([] { return Controller().IsReadyToShoot(); }, 10));
    RollIntoChest(Spare());
    ASSERT_TRUE(PlayUntil([&] { return Named("Toys/Toy")->IsActiveSelf(); }, 3));
    EXPECT_NE(Named("Toys/Toy")->Get<SpriteRenderer>()->GetPicture(), Controller().Toys().front());
    EXPECT_GT(ShadeAlpha(), 0.4f) << "the beach is dim behind the chest";
    // The third chest brings no further castle: n-44 stays at two, the shade stays up and the game
    // goes on to its finish.
    if (chest < 3) {
      ASSERT_TRUE(PlayUntil([&] { return TimesHeard("n-44") == chest; }, 3));
      castles.insert(Controller().CurrentCastle().Get());
      EXPECT_TRUE(PlayUntil([] { return !Named("ChestShade")->IsActiveSelf(); }, 1)) << "and bright for the new castle";
    }
  }
  EXPECT_EQ(castles.size(), 3u);
  EXPECT_TRUE(PlayUntil(IsFinished, 10));
  EXPECT_GT(ShadeAlpha(), 0.4f) << "the last chest stays at the front, dim behind it, with the finish panel";
  EXPECT_EQ(TimesHeard("n-44"), 2);
  EXPECT_EQ(TimesHeard("n-53"), 1);
}

TEST_F(Siege, AHitDuringTheRulesLineLeavesTheClockToStart) {
  ASSERT_EQ(TimesHeard("n-61"), 1);
  Strike();
  Play(0.5f);
  ASSERT_GE(TimesHeard("fx-18"), 1);
  ASSERT_LT(TimesHeard("fx-18"), 3);
  // Seventy seconds have to cover the rest of the rules line and the clock's whole run.
  EXPECT_TRUE(PlayUntil([this] { return TimesHeard("n-53") == 1; }, 70)) << "the clock never ran out";
  EXPECT_TRUE(PlayUntil(IsFinished, 10));
}

TEST_F(Siege, PlayAgainSetsOutTheThreeBallsWhereTheyStartedAndGoesOn) {
  std::vector<Vec2> startedAt;
  // Recorded with a ball already in the sling, so that ball is expected back there and the others
  // at their waiting places. No frame is played after PlayAgain, so the call itself has to place
  // them.
  for (const char* name : {"Balls/First", "Balls/Second", "Balls/Third"}) startedAt.push_back(Named(name)->Position());
  Shoot({-1.7f, 0.2f});
  Play(0.3f);
  Controller().HideBalls();
  Controller().PlayAgain();
  int i = 0;
  for (const char* name : {"Balls/First", "Balls/Second", "Balls/Third"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(Named(name)->IsActiveSelf());
    EXPECT_THAT(Named(name)->Position(), IsNear(startedAt[i++]));
  }
  EXPECT_TRUE(PlayUntil([] { return Controller().IsReadyToShoot(); }, 3)) << "play goes on";
}

TEST_F(Siege, LeavingWhileTheChestOpensAndComingBackStartsAFreshSiege) {
  AwaitClock();
  RollIntoChest(Spare());
  ASSERT_TRUE(PlayUntil([] { return Controller().ChestsOpened() == 1; }, 2));
  Play(0.5f);
  TapOn("Home");
  ASSERT_TRUE(Arrives("Map"));
  EXPECT_EQ(TimesHeard("n-44"), 0) << "the chest's sequence ends with its scene";

  // The scene is entered a second time, and Controller() looks its instance up anew, so the checks
  // below read the state of the new siege.
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::SiegeSandCastleScene);
  ASSERT_TRUE(Arrives("SiegeSandCastleScene"));
  ASSERT_TRUE(PlayUntil([] { return Controller().IsReadyToShoot(); }, 20));
  EXPECT_EQ(Controller().ChestsOpened(), 0);
  EXPECT_FALSE(Controller().IsGameOver());
  EXPECT_FALSE(Named("Toys/Toy")->IsActiveSelf());
  EXPECT_THAT(Named("Chest")->Position(), IsNear(Controller().ChestPosition()));
  Shoot({-1.7f, 0.2f});
  EXPECT_TRUE(PlayUntil([] { return Controller().IsReadyToShoot(); }, 3)) << "the next ball comes to the sling";
}

TEST_F(Siege, TheClockEndsTheGameForGoodThoughABallLandsAfter) { EndByTheClock(/*chestOpening=*/false); }

TEST_F(Siege, TheClockEndsTheGameForGoodThoughTheChestIsOpening) { EndByTheClock(/*chestOpening=*/true); }

}  // namespace
