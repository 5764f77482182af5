/*
 * Boots the water balloon gallery in a fixture and drives it with taps, direct calls to the
 * controller and stretches of played time. Children come out of hiding places, and the tests pick
 * one by whether it is of the kind the current quest wants, then read the outcome from the star
 * slots, the quest number and the list of sounds heard. Lesson, quests and clock go on between
 * calls, so most checks wait until a state is reached or play a fixed time first. Tests not about
 * the lesson switch it off at their start, after the scene has booted.
 */
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/picture.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scenes/scene_loader.h"
#include "game/flow/data_script.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/water-gun/ball.h"
#include "games/beach-pool/water-gun/module.h"
#include "games/beach-pool/water-gun/water_gun_controller.h"
#include "playtest/sight.h"

namespace {

using namespace engine;
using namespace WaterGun;
using test::IsNear;

// Seconds to play after a hit before its star is counted. It has to outlast the star's flight, or
// StarsShown and the quest number are read too early.
constexpr float kLongerThanAStar = 1.2f;
// Tied to the three slot names listed in StarsShown; FinishQuest also expects each quest's target
// to equal it.
constexpr int kStarSlots = 3;

class WaterBalloonGallery : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    WaterGun::Register(registry);
  }

  // A fatal failure here makes GoogleTest skip the test body, so each body may take for granted
  // that the gallery is there and no longer paused.
  void SetUp() override {
    GameTest::SetUp();
    BootInto("WaterGunScene");
    ASSERT_TRUE(PlayUntil([] { return !Gallery().IsPause(); }));
  }

  // Fetched anew at each call and not kept, because the test that leaves the scene goes on with
  // the gallery of the newly loaded one.
  static WaterGunController& Gallery() { return *WaterGunController::Instance(); }
  static bool IsFinished() { return Game::FinishController::Instance()->IsFinishing(); }
  // Sets the same flag that the first splash is expected to set in the lesson test.
  static void SkipTutorial() { Game::DataScript::Instance()->isWaterGunTutorial = true; }

  // Both conditions are needed: a splashed child is still shown while it walks back, but can no
  // longer be shot. The order is that of Targets(), and the list may be empty, so callers wait for
  // a child before they use front() or back().
  static std::vector<Ref<Character>> Out() {
    std::vector<Ref<Character>> out;
    for (const auto& child : Gallery().Targets()) {
      if (child->IsShown() && child->IsCanShot()) out.push_back(child);
    }
    return out;
  }

  /// A child out of its hiding place, of the wanted kind or of another.
  static Ref<Character> OutOfKind(bool wanted) {
    // With `wanted` false the comparison turns round and the first child of a different type is
    // returned. The quest is read at each call, so the answer follows the current one. A null
    // result lets PlayUntil keep asking until someone suitable is out.
    for (const auto& child : Out()) {
      if ((child->GetType() == Gallery().CurrentQuest().requireType) == wanted) return child;
    }
    return nullptr;
  }

  // Goes through a real tap at the child's place on the screen, while the tests that call
  // UpdateScore skip input and the child's own reaction.
  void Splash(const Character& child) { Tap(playtest::OnScreen(child.TargetPosition())); }

  // A slot counts by the name of its picture, so a filled slot is told from an empty one without
  // asking the controller. Each comparison adds 0 or 1.
  int StarsShown() const {
    int count = 0;
    for (const char* slot : {"QuestPanel/Star1", "QuestPanel/Star2", "QuestPanel/Star3"}) {
      count += Named(slot)->Get<SpriteRenderer>()->GetPicture()->Name() == "props/rewards/star";
    }
    return count;
  }

  // Counts exact names over the whole list, which goes back to the start of the test unless the
  // test clears it.
  int TimesHeard(const std::string& sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }

  /// Hits the quest's kind as often as it asks, and lets the stars land.
  void FinishQuest() {
    // A failed ASSERT leaves just this helper and the calling test runs on. The target is copied
    // before the loop so that all hits are measured against the quest they began with. The same
    // child can be scored repeatedly, as UpdateScore is called without a splash.
    Ref<Character> child;
    ASSERT_TRUE(PlayUntil([&] { return (child = OutOfKind(true)) != nullptr; }, 20));
    const int target = Gallery().CurrentQuest().target;
    EXPECT_EQ(target, kStarSlots) << "a finished quest shows a full row of stars";
    for (int hit = 0; hit < target; ++hit) Gallery().UpdateScore(*child);
    Play(kLongerThanAStar);
  }
};

/// How much of `part`'s rectangle lies within `whole`'s, from 0 to 1.
float ShareWithin(const Rect& part, const Rect& whole) {
  // The clamp to zero matters for rectangles apart on both axes: two negative sides would multiply
  // to a positive area. For a part from (0,0) to (2,2) and a whole from (1,0) to (3,2) the overlap
  // is 1 by 2, so the share is 2 / 4 = 0.5. The part must have an area above zero.
  const Vec2 overlap = glm::max(glm::min(part.max, whole.max) - glm::max(part.min, whole.min), Vec2(0));
  const Vec2 size = part.Size();
  return overlap.x * overlap.y / (size.x * size.y);
}

TEST_F(WaterBalloonGallery, EveryChildStepsOutIntoASpotOfItsOwnThatNothingHidesOnEveryShapeOfScreen) {
  OnEveryShape("WaterGunScene", [this](Vec2 shape) {
    const std::string at = fmt::format(" at {}x{}", shape.x, shape.y);
    SkipTutorial();
    // Calling everyone out at once gives the most crowded gallery, which play itself would seldom
    // show.
    for (const auto& child : Gallery().Targets()) {
      if (!child->IsShown()) child->Init();
    }
    Play(1.5f);  // all out, and none has thrown yet
    const Rect view = Camera::Main()->View();
    const auto& children = Gallery().Targets();
    // The sorting group sits on the place, the child's parent, and not on the child.
    const auto orderOf = [](const Character& child) {
      return child.GetObject().Parent()->Get<SortingGroup>()->Order();
    };
    for (const auto& child : children) {
      ASSERT_TRUE(child->IsCanShot());
      // Measured in the child's own skin, before the loop below dresses it in the others. The
      // overlap checks further down use this rectangle.
      const Rect body = child->Skeleton().Bounds();
      const std::string& name = child->GetObject().Parent()->Name();
      // Whoever comes out, however broad, stays whole.
      const std::string skin = child->Skeleton().SkinName();
      for (const std::string& each : Gallery().SkinNames()) {
        child->Skeleton().SetSkin(each);
        // A frame of no length lets the new skin reach the bounds while nobody moves on.
        Play(0);
        const Rect dressed = child->Skeleton().Bounds();
        EXPECT_TRUE(dressed.min.x >= view.min.x && dressed.max.x <= view.max.x) << name << " is cut" << at;
      }
      // Without this the child would keep the last skin tried, and the children checked after it
      // would be compared with the wrong outline.
      child->Skeleton().SetSkin(skin);
      for (const auto& other : children) {
        if (other == child) continue;
        // The share is of this child's body, not of the other's. Since every child takes its turn,
        // a small one in front of a broad one is still caught from its own side.
        EXPECT_LT(ShareWithin(body, other->Skeleton().Bounds()), 0.1f)
            << name << " stands in " << other->GetObject().Parent()->Name() << at;
      }
      // The covers of its own place and of those drawn over it
      for (const auto& place : children) {
        const auto cover = place->GetObject().Parent()->Find("Cover")->Get<SpriteRenderer>();
        // A place without a cover picture hides nothing, and a cover of lower order is drawn
        // behind the child. Equal order is kept, which brings in the child's own place.
        if (!cover->GetPicture() || orderOf(*place) < orderOf(*child)) continue;
        EXPECT_LT(ShareWithin(body, cover->Bounds()), 0.25f)
            << name << " is behind the cover of " << place->GetObject().Parent()->Name() << at;
      }
      for (const char* fan : {"Nombo", "Orvik"}) {
        EXPECT_LT(ShareWithin(body, Named(fan)->Get<SkeletonAnimation>()->Bounds()), 0.05f)
            << name << " crowds " << fan << at;
      }
    }
  });
}

TEST_F(WaterBalloonGallery, TheFirstChildrenWaitForTheFingerAndTheFirstHitEndsTheLesson) {
  ASSERT_TRUE(PlayUntil([] { return Out().size() == 2; }, 3));
  Play(5);
  EXPECT_EQ(Out().size(), 2u) << "neither throws before it is hit";
  EXPECT_EQ(TimesHeard("n-69"), 1);
  const auto finger = Game::TutorialScript::Instance();
  EXPECT_TRUE(finger->IsShown());

  // Both are taken before the splash, because Out() drops a child as soon as it is hit.
  const Ref<Character> first = Out().front();
  const Ref<Character> second = Out().back();
  Splash(*first);
  Play(0.1f);
  EXPECT_FALSE(finger->IsShown());
  // Either line may answer the hit, but exactly one of them must.
  EXPECT_EQ(TimesHeard("n-70") + TimesHeard("n-72"), 1);
  EXPECT_TRUE(Game::DataScript::Instance()->isWaterGunTutorial);

  // The one who was out before the lesson ended still waits; those who come after throw by themselves.
  Play(20);
  EXPECT_TRUE(second->IsShown());
  EXPECT_TRUE(second->IsCanShot());
  EXPECT_THAT(second->GetObject().LocalPosition().x, testing::Not(testing::FloatEq(0)));
}

TEST_F(WaterBalloonGallery, AChildStillOutIsNeverCalledOutAgain) {
  ASSERT_TRUE(PlayUntil([] { return Out().size() == 2; }, 3));
  // Gives both children time to come to rest, since the position read next may later differ by no
  // more than 0.01.
  Play(1.2f);
  const Ref<Character> waiting = Out().back();
  const Vec2 outThere = waiting->GetObject().LocalPosition();
  Splash(*Out().front());

  // With the waiting child holding one place, the other chain goes round the rest many times.
  for (int second = 0; second < 40; ++second) {
    Play(1);
    ASSERT_TRUE(waiting->IsShown());
    ASSERT_THAT(waiting->GetObject().LocalPosition(), IsNear(outThere, 0.01f)) << "after " << second << " s";
  }
  int out = 0;
  // Counts shown children, not those who can be shot, so one on its way in or out is included.
  for (const auto& child : Gallery().Targets()) out += child->IsShown();
  EXPECT_LE(out, 2) << "no chain was lost or doubled";
  EXPECT_GE(out, 1);
}

TEST_F(WaterBalloonGallery, WhenOnlyTheLastTwoPlacesAreFreeTheChainTakesOneOfThem) {
  ASSERT_TRUE(PlayUntil([] { return Out().size() == 2; }, 3));
  const Ref<Character> hit = Out().front();
  const Ref<Character> waiting = Out().back();
  // Two more places are held for good, which leaves the chain the hit child's place and one other.
  std::vector<Ref<Character>> chain{hit};
  // Of the hidden children the first two are switched on directly, without Init, so they fill
  // their places and do not leave. `wasOut` below has two entries, so the chain must end with two
  // children: five targets, less the waiting one and the two held.
  int held = 0;
  for (const auto& child : Gallery().Targets()) {
    if (child->IsShown()) continue;
    if (held++ < 2) {
      child->GetObject().SetActive(true);
    } else {
      chain.push_back(child);
    }
  }
  Splash(*hit);

  // Each of the two is soon among the last two children started, and then both are: the chain still goes on.
  int turns = 0;
  std::vector<bool> wasOut{true, false};
  for (int tick = 0; tick < 400; ++tick) {
    Play(0.1f);
    for (size_t i = 0; i < chain.size(); ++i) {
      // Counts a change from hidden to shown: a child out for ten ticks in a row adds one turn,
      // not ten.
      turns += chain[i]->IsShown() && !wasOut[i];
      wasOut[i] = chain[i]->IsShown();
    }
  }
  EXPECT_GE(turns, 5);
  EXPECT_TRUE(waiting->IsCanShot()) << "the child who waits is never called out again";
}

TEST_F(WaterBalloonGallery, QuickHitsFillEachSlotOnceAndEndTheQuestOnce) {
  SkipTutorial();
  Ref<Character> child;
  ASSERT_TRUE(PlayUntil([&] { return (child = OutOfKind(true)) != nullptr; }, 20));
  const int target = Gallery().CurrentQuest().target;
  // With a target of 3 this makes five hits, two of them more than the quest can use.
  for (int hit = 0; hit < target + 2; ++hit) Gallery().UpdateScore(*child);
  Play(0.5f);
  EXPECT_EQ(Gallery().QuestNumber(), 0) << "the quest waits for its stars to land";

  Play(kLongerThanAStar);
  EXPECT_EQ(Gallery().QuestNumber(), 1);
  EXPECT_EQ(TimesHeard("StarsSound"), target) << "hits beyond the target earn nothing";
  EXPECT_EQ(StarsShown(), 0) << "the next quest begins with empty slots";
}

TEST_F(WaterBalloonGallery, OnlyTheWantedKindEarnsAStarButEveryHitChildWalksBack) {
  SkipTutorial();
  Ref<Character> other;
  ASSERT_TRUE(PlayUntil([&] { return (other = OutOfKind(false)) != nullptr; }, 30));
  Splash(*other);
  // Waits as long as a star would need, so that silence here really means no star was earned.
  Play(kLongerThanAStar);
  EXPECT_EQ(TimesHeard("StarsSound"), 0);
  EXPECT_FALSE(other->IsCanShot());
  EXPECT_TRUE(PlayUntil([&] { return !other->IsShown(); }, 4));

  Ref<Character> wanted;
  ASSERT_TRUE(PlayUntil([&] { return (wanted = OutOfKind(true)) != nullptr; }, 20));
  Splash(*wanted);
  EXPECT_FALSE(wanted->IsCanShot());
  Play(kLongerThanAStar);
  EXPECT_EQ(TimesHeard("StarsSound"), 1);
  EXPECT_EQ(StarsShown(), 1);
}

TEST_F(WaterBalloonGallery, ASplashedChildShakesOffAShortSprayThatIsGoneATenthOfASecondAfterIt) {
  SkipTutorial();
  ASSERT_TRUE(PlayUntil([] { return !Out().empty(); }, 5));
  const Ref<Character> child = Out().front();
  const auto spray = child->GetObject().Find("Spray1")->Get<ParticleSystem>();
  Splash(*child);
  constexpr float kFrame = 1.0f / 60;
  int most = 0;
  std::optional<float> stopped;
  std::optional<float> gone;
  for (int frame = 0; frame < 180 && !gone; ++frame) {
    Play(kFrame);
    most = std::max(most, spray->ParticleCount());
    // The spray is also not emitting before it starts, so a stop counts only once a drop has been
    // seen.
    if (most > 0 && !stopped && !spray->IsEmitting()) stopped = Time::Now();
    if (stopped && spray->ParticleCount() == 0) gone = Time::Now();
  }
  EXPECT_GT(most, 0) << "it sprays as it shakes itself";
  EXPECT_LE(most, 40);
  ASSERT_TRUE(stopped && gone);
  // Both moments are read at frame ends, hence two frames of slack: 0.1 + 2/60, about 0.133 s.
  EXPECT_LE(*gone - *stopped, 0.1f + 2 * kFrame) << "each drop lives a tenth of a second";
}

TEST_F(WaterBalloonGallery, AChildWhoIsNotSplashedThrowsABalloonThatBurstsOnTheScreen) {
  SkipTutorial();
  ASSERT_TRUE(PlayUntil([] { return !Stage::FindAll<Ball>().empty(); }, 10));
  const Ref<Ball> ball = Stage::FindAll<Ball>().front();
  ASSERT_TRUE(PlayUntil([&] { return ball->GetObject().Depth() < Ball::kBurstDepth; }, 3));
  Play(0.1f);
  EXPECT_EQ(TimesHeard("fx-16"), 1);
  Play(0.3f);  // to the end of its flight, before it is cleared away
  EXPECT_GE(ball->GetObject().Position().y, -0.7f - 1e-3f) << "it ends its flight no lower than the horizon";
  // The reference turns false once the ball's object has been destroyed.
  EXPECT_TRUE(PlayUntil([&] { return !ball; }, 3)) << "the balloon is cleared away after its burst";
}

TEST_F(WaterBalloonGallery, ThreeQuestsEndTheGameOnceAndAReplayDrawsFromAllQuestsAgain) {
  SkipTutorial();
  for (int quest = 0; quest < 3; ++quest) FinishQuest();
  EXPECT_TRUE(Gallery().IsGameOver());
  Gallery().GetDialog();
  // Long enough for the closing line to begin and short enough for PlayAgain to cut into it.
  Play(0.5f);
  EXPECT_EQ(TimesHeard("n-39"), 1);

  // Asked for again while the closing line plays, the game starts over with every quest.
  Gallery().PlayAgain();
  EXPECT_FALSE(Gallery().IsGameOver());
  EXPECT_EQ(Gallery().QuestNumber(), 0);
  EXPECT_EQ(StarsShown(), 0);
  FinishQuest();
  EXPECT_FALSE(Gallery().IsGameOver());
  FinishQuest();
  FinishQuest();
  EXPECT_TRUE(Gallery().IsGameOver());
  EXPECT_TRUE(PlayUntil(IsFinished, 10));
  // One from the GetDialog call above, and one that the second game plays by itself.
  EXPECT_EQ(TimesHeard("n-39"), 2);
}

TEST_F(WaterBalloonGallery, LeavingWithBalloonsAndAStarInTheAirAndComingBackPlaysAfresh) {
  SkipTutorial();
  Ref<Character> wanted;
  ASSERT_TRUE(PlayUntil([&] { return (wanted = OutOfKind(true)) != nullptr && !Stage::FindAll<Ball>().empty(); }, 30));
  Splash(*wanted);
  // Shorter than a star's flight, so the scene is left with the star still on its way.
  Play(0.2f);
  TapOn("Home");
  ASSERT_TRUE(Arrives("Map"));

  QEL::SceneLoader::SwitchToScene(QEL::Scenes::WaterGunScene);
  ASSERT_TRUE(Arrives("WaterGunScene"));
  ASSERT_TRUE(PlayUntil([] { return !Gallery().IsPause(); }));
  EXPECT_EQ(Gallery().QuestNumber(), 0);
  EXPECT_EQ(StarsShown(), 0);
  // Drops what was heard before leaving, or a star from the first visit could be counted as one
  // from the second.
  sounds.clear();
  ASSERT_TRUE(PlayUntil([&] { return (wanted = OutOfKind(true)) != nullptr; }, 20));
  Splash(*wanted);
  Play(kLongerThanAStar);
  EXPECT_EQ(TimesHeard("StarsSound"), 1) << "the gallery that was left hears no more taps";
  EXPECT_EQ(StarsShown(), 1);
}

TEST_F(WaterBalloonGallery, TheClockEndsTheGameWithTheClosingLine) {
  SkipTutorial();
  // No quest is finished here, so the clock alone can end the game, between 44 and 46 seconds of
  // play.
  Play(44);
  EXPECT_FALSE(Gallery().IsGameOver());
  EXPECT_TRUE(PlayUntil([] { return Gallery().IsGameOver(); }, 2));
  EXPECT_TRUE(PlayUntil(IsFinished, 10));
  EXPECT_EQ(TimesHeard("n-39"), 1);
}

}  // namespace
