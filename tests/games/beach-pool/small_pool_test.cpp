/*
 * Plays the small pool scene with taps and checks who ends up in a ring, who is sent away and when
 * the game finishes. The fixture boots the scene and waits for the first turn, so a test may tap
 * at once. A tap that settles a turn closes the pool to taps until the next animal is ready, so
 * tests wait through NextTurnComes before they look at that animal. The right ring is asked of the
 * controller at the moment of the tap, as it depends on whose turn it is.
 */
#include <set>

#include "engine/core/strings.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/small-pool/module.h"
#include "games/beach-pool/small-pool/small_pool_controler.h"

namespace SmallPool {
namespace {

using namespace engine;
using Character = Lifebuoy::Character;
using testing::Contains;
using testing::Not;

class SmallPoolGame : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    SmallPool::Register(registry);
  }
  void SetUp() override {
    GameTest::SetUp();
    BootInto("SmallPoolScene");
    ASSERT_TRUE(NextTurnComes());
  }

  static SmallPoolControler& Pool() { return *SmallPoolControler::Instance(); }
  static bool IsOver() { return Game::FinishController::Instance()->IsFinishing(); }
  static bool IsAfloat(std::string_view animal) { return Named(animal)->IsWithin(*Named("Turntable")); }
  static Asset<Picture> PictureOf(std::string_view path) { return Named(path)->Get<SpriteRenderer>()->GetPicture(); }

  bool NextTurnComes() {
    return PlayUntil([] { return Pool().IsCanJump(); }, 10);
  }
  void TapRightRing() { TapOn(Pool().CorrectLifebuoy()->GetObject().Name()); }
  // Relies on there being two rings by these names: if LeftRing is right this taps RightRing,
  // otherwise LeftRing.
  void TapWrongRing() { TapOn(Pool().CorrectLifebuoy()->GetObject().Name() == "LeftRing" ? "RightRing" : "LeftRing"); }
};

TEST_F(SmallPoolGame, EachAnimalThinksOfTheOneRingThatTakesItForASwim) {
  // The list follows the order of the turns, as each pass waits for the next turn and expects this
  // very animal to be the one thinking.
  for (const std::string animal : {"Raccoon", "Panda", "Queue/Nombo", "Rhino", "Dog"}) {
    SCOPED_TRACE(animal);
    ASSERT_TRUE(NextTurnComes());
    const Ref<Object> swimmer = Named(animal);
    const Ref<Object> ring = Pool().CorrectLifebuoy()->GetObject();
    EXPECT_TRUE(Named(animal + "/Cloud")->IsActiveInHierarchy());
    EXPECT_EQ(PictureOf(animal + "/Cloud/Thought/Wish"), PictureOf(ring->Name() + "/Dip/Tube"));
    EXPECT_THAT(sounds, Contains("n-small-pool-" + ToLower(swimmer->Name())));
    // A set drops duplicates, so equal sizes mean that no two rings stand for the same character.
    std::set<Character> kinds;
    for (const auto& each : Pool().Lifebuoys()) kinds.insert(each->Type());
    EXPECT_EQ(kinds.size(), Pool().Lifebuoys().size());

    TapRightRing();
    // Has to outlast the jump, because the swimmer's parent is read straight after it.
    Play(3.6f);
    EXPECT_EQ(swimmer->Parent(), ring);
    EXPECT_EQ(swimmer->Get<SkeletonAnimation>()->AttachmentIn("sneakers"), "");
    EXPECT_FALSE(IsOver());
  }
  // With the 3.6 s already played, the finish must begin between 3.6 and 6.6 s after the last tap.
  EXPECT_TRUE(PlayUntil(IsOver, 3));
  EXPECT_FALSE(Named("Rhino")->IsActiveSelf());
  EXPECT_TRUE(Named("Dog")->IsActiveSelf());
}

TEST_F(SmallPoolGame, ForgivesEachAnimalOneWrongRingAndSendsItAwayAtTheSecond) {
  TapWrongRing();
  EXPECT_THAT(sounds, Contains("ep-vk-18"));
  TapRightRing();
  ASSERT_TRUE(NextTurnComes());
  EXPECT_TRUE(IsAfloat("Raccoon"));

  // The raccoon has used up its own mistake by now; the panda still gets one, so the turn stays
  // open after this tap.
  TapWrongRing();
  EXPECT_TRUE(Pool().IsCanJump());
  TapWrongRing();
  EXPECT_THAT(sounds, Contains("n-5"));
  ASSERT_TRUE(NextTurnComes());
  EXPECT_FALSE(IsAfloat("Panda"));
  EXPECT_EQ(Pool().CurrentCharacterType(), Character::Nombo);
  EXPECT_TRUE(Named("PandaMark/Result")->IsActiveSelf());
  EXPECT_NE(PictureOf("PandaMark/Result"), PictureOf("RaccoonMark/Result"));
}

TEST_F(SmallPoolGame, TapsBetweenTurnsDoNotCount) {
  // This tap settles the raccoon's turn and the next three fall before the panda's. Had the two
  // wrong ones counted, they would have sent the panda away and the turn would have passed to
  // Nombo.
  TapRightRing();
  TapRightRing();
  TapWrongRing();
  TapWrongRing();
  ASSERT_TRUE(NextTurnComes());
  EXPECT_EQ(Pool().CurrentCharacterType(), Character::PandaSon);
  EXPECT_FALSE(Named("PandaMark/Result")->IsActiveSelf());
}

TEST_F(SmallPoolGame, RingsTakeNoTapsOnceTheClockHasRunOut) {
  // Measured from the first turn, the end has to fall between 59.5 and 60.5 s.
  Play(59.5f);
  ASSERT_FALSE(IsOver());
  ASSERT_TRUE(PlayUntil(IsOver, 1));
  Named("FinishPanel")->SetActive(false);  // or it would take the tap itself
  TapRightRing();
  EXPECT_FALSE(Named("RaccoonMark/Result")->IsActiveSelf());
}

TEST_F(SmallPoolGame, AJumpUnderWayAtTheEndLandsButStartsNoFurtherTurn) {
  Play(59);
  // Between half a second and a second and a half is left on the clock, so time runs out while the
  // raccoon is on its way.
  TapRightRing();
  Play(10);
  // The clock has long ended the game, 10 s after the tap; ending it once more must not play the
  // closing sound again.
  Pool().GameOver();
  EXPECT_TRUE(IsAfloat("Raccoon"));
  EXPECT_THAT(sounds, Not(Contains("small-pool-current")));
  EXPECT_FALSE(Pool().IsCanJump());
  EXPECT_THAT(sounds, Contains("tadam6").Times(1));
}

}  // namespace
}  // namespace SmallPool
