/*
 * Watches the kit's crowds, kid, palms and gate from outside, by stepping small scenes and reading
 * positions, skins, clips and animator states. The fixture registers the kit alone, without the
 * rest of the game. Open loads a whole scene by name, while the other tests write the few objects
 * they need inline. Much of the behavior may vary from run to run, so the tests look for rules
 * that must hold at all times, or play long enough for every expected outcome to turn up.
 */
#include <set>

#include "engine/render/display.h"
#include "game/kit/ambience/move_people_script.h"
#include "game/kit/ambience/people_managers.h"
#include "game/kit/ambience/props.h"
#include "game/kit/module.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using namespace Game::Ambience;
using testing::ElementsAre;

class Crowd : public test::AppTest {
 protected:
  /// Half the width of the widest screen, and of a visitor.
  static constexpr float kOffStage = 12.5f;

  void Configure(AppOptions&, Registry& registry) override { Game::RegisterKit(registry); }
  void Open(const std::string& scene) {
    const SceneOperation loading = Stage::Load(scene);
    ASSERT_TRUE(PlayUntil([&] { return loading.IsDone(); }));
  }

  /// The values that `look` answers over so many seconds, without repeats in a row.
  template <class Look>
  auto Changes(float seconds, Look look) {
    // `look` can run twice in one step, once to compare and once to store, so it has to give the
    // same answer both times within a frame.
    std::vector<decltype(look())> seen;
    for (float time = 0; time < seconds; time += kFrame) {
      Step();
      if (seen.empty() || seen.back() != look()) seen.push_back(look());
    }
    return seen;
  }
};

TEST_F(Crowd, NobodyOnThePromenadeGlidesJumpsOrChangesInSight) {
  Open("Crowd");
  // Holds the position and skin of the frame before, by component. A visitor first met after frame
  // 0 would be compared with an empty skin and fail, so the test also requires that the promenade
  // reuses the visitors it starts with.
  std::map<const SkeletonAnimation*, std::pair<Vec2, std::string>> before;
  std::set<std::string> clips;
  std::set<std::string> skins;
  for (int frame = 0; frame < 400 * 60; ++frame) {
    Step();
    for (const auto& visitor : Named("Promenade")->GetAllInChildren<SkeletonAnimation>()) {
      const std::pair now(visitor->GetObject().Position(), visitor->SkinName());
      // Stores the new state and takes out the old one in a single step, so the next frame has its
      // predecessor even when the checks below are skipped.
      const auto [position, skin] = std::exchange(before[visitor.Get()], now);
      // Skipped only when both positions are off stage: a jump from out of sight into view, or the
      // other way round, still fails.
      if (frame == 0 || (std::abs(position.x) > kOffStage && std::abs(now.first.x) > kOffStage)) continue;
      ASSERT_LT(glm::distance(position, now.first), 0.05f);
      ASSERT_EQ(skin, now.second);
      // In the frame of its arrival it has already begun to settle.
      const bool settles = visitor->Current()->TrackTime() < 1.5f * kFrame;
      // Walking and moving must go together: a visitor that moves in another clip glides, and one
      // that walks without moving treads on the spot.
      if (!settles) ASSERT_EQ(visitor->AnimationName() == "Walk", position != now.first) << visitor->AnimationName();
      clips.insert(visitor->AnimationName());
      skins.insert(skin);
    }
    if (frame % 60 == 0) ASSERT_LE(Display::Measure().drawCalls, 20);
  }
  // The set is sorted, so the clips are listed by alphabet, not in the order in which they play.
  EXPECT_THAT(clips, ElementsAre("GetUp", "LieDown", "Lying", "SitDown", "Sitting", "StandUp", "Walk"));
  EXPECT_GT(skins.size(), 7u) << "those who left came back as others";
}

TEST_F(Crowd, ThePromenadeStaysBusy) {
  constexpr float kHalfScreen = 8.9f;
  OpenScene("[{use: kit/crowd/promenade}]");
  const auto isInSight = [](const auto& visitor) { return std::abs(visitor->GetObject().Position().x) < kHalfScreen; };
  for (int minute = 0; minute < 8; ++minute) {
    float inSight = 0;
    for (int second = 0; second < 60; ++second) {
      Play(1);
      // Sixty samples, each divided by 60, add up to the mean number in sight over the minute:
      // five visitors seen at every sample make 5.
      inSight += static_cast<float>(std::ranges::count_if(Stage::FindAll<MovePeopleScript>(), isInSight)) / 60;
    }
    EXPECT_GT(inSight, 4) << "in minute " << minute;
  }
}

TEST_F(Crowd, AWaypointLeadsOnwardsAndLendsEachPlaceOnce) {
  OpenScene(R"(
    - {name: A, Game.Ambience.PointScript: {pointsPosition: B, toExitPoint: A}}
    - {use: kit/crowd/bench, name: B, with: {to: [A, C], exit: A}, Game.Ambience.PointScript: {sortingOrder: [4, 5]}}
    - {name: C, Game.Ambience.PointScript: {pointsPosition: B, toExitPoint: B}})");
  const auto a = Named("A")->Get<PointScript>(), b = Named("B")->Get<PointScript>(), c = Named("C")->Get<PointScript>();
  // B leads to A and C, and a visitor from A must not be sent straight back, which leaves C. Asked
  // ten times because a random choice could be right by chance.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(b->GetNextWay(a), c);
  // A has no way but B, so here the visitor does go back where it came from.
  EXPECT_EQ(a->GetNextWay(b), b);
  // C is the second way of B and gets the second of the orders [4, 5]; B is not among its own ways
  // and gets 0.
  EXPECT_EQ(b->GetOrder(c), 5);
  EXPECT_EQ(b->GetOrder(b), 0);

  const auto first = b->GetAction(), second = b->GetAction();
  EXPECT_NE(first->position, second->position);
  // The bench has two places. With both lent out the answer is null, and a place given back by its
  // index is the next to be lent.
  EXPECT_FALSE(b->GetAction());
  b->ReleaseAction(second->index);
  EXPECT_EQ(b->GetAction()->position, second->position);
}

TEST_F(Crowd, APasserByTakesTheNextSortingOrdersOnEachWalk) {
  OpenScene("[{use: kit/crowd/arrival, with: {start: [-9, 0], near: [-3, 0], center: [0, 0], finish: [2, 1]}}]");
  Step();
  const auto visitor = Named("Arrival")->Get<PasserBy>();
  const auto orders = Changes(50, [&] {
    // Restarting from within the sampling lets one walk follow another without a pause for the
    // whole 50 seconds.
    if (visitor->IsCanRestart()) visitor->GenerateInStartPosition("DogSon");
    return visitor->Skeleton().Order();
  });
  // Read in pairs: 27 and -3, 28 and -2, 29 and -1, 30 and -3. The first number runs from 27 to 30
  // and the second from -3 to -1, so they wrap at different times, and 27 comes again after 30.
  EXPECT_THAT(orders, ElementsAre(27, -3, 28, -2, 29, -1, 30, -3, 27));
}

TEST_F(Crowd, ShoppersComeFromBothSidesButNeverInTheExcludedSkin) {
  OpenScene("[{use: kit/crowd/shoppers, with: {skins: [DogSon, LionBoy]}}]");
  // Set before the first step, so that it already holds when the first shopper is sent out.
  ManagerPeople::Instance()->SetExcludedSkin("DogSon");
  std::set<bool> sides;
  for (int second = 0; second < 60; ++second) {
    Play(1);
    for (const auto& visitor : Stage::FindAll<People>()) {
      // A visitor that can restart is not on a walk, so its skin and side say nothing yet.
      if (visitor->IsCanRestart()) continue;
      EXPECT_EQ(visitor->Skeleton().SkinName(), "LionBoy");
      sides.insert(visitor->Skeleton().GetObject().Position().x > 0);
    }
  }
  EXPECT_EQ(sides.size(), 2u);

  OpenScene("[{use: kit/crowd/shoppers, with: {skins: DogSon}}]", "Lone");
  ManagerPeople::Instance()->SetExcludedSkin("DogSon");
  // When the excluded skin is the only one there is, it is given all the same rather than none.
  EXPECT_EQ(ManagerPeople::Instance()->GetSkin(), "DogSon");
}

TEST_F(Crowd, NoTwoShoppersWalkInTheSameSkinWhileThereAreSkinsToSpare) {
  OpenScene("[{use: kit/crowd/shoppers, with: {skins: [DogSon, LionBoy, RabbitGirl, PigGirl]}}]");
  int most = 0;
  for (float time = 0; time < 240; time += 0.25f) {
    Play(0.25f);
    std::vector<std::string> walking;
    for (const auto& visitor : Stage::FindAll<People>()) {
      if (!visitor->IsCanRestart()) walking.push_back(visitor->Skeleton().SkinName());
    }
    most = std::max(most, static_cast<int>(walking.size()));
    std::ranges::sort(walking);
    // Sorting puts equal skins side by side, where adjacent_find meets them. The message reads
    // `*twice` only when the check fails, thus never at the end of the list.
    const auto twice = std::ranges::adjacent_find(walking);
    ASSERT_EQ(twice, walking.end()) << "two walk as " << *twice << " at " << time << " s";
  }
  // With one or two walkers the rule would hardly be tried, so the run counts only if at least
  // three were out together.
  EXPECT_GE(most, 3) << "the crowd was never busy enough to show it";
}

// A crowd put away as its scene opens, as the story's at the kiosk is, holds no page of looks until it comes out.
TEST_F(Crowd, APutAwayCrowdLoadsItsLooksOnlyWhenItComesOut) {
  OpenScene("[{use: kit/crowd/shoppers, active: false, with: {skins: [LionBoy, RabbitGirl]}}]");
  const int before = LiveCounted<Texture>::LiveCount();
  // Gives the inactive crowd a second in which it could have loaded something, before the count is
  // compared.
  Play(1);
  EXPECT_EQ(LiveCounted<Texture>::LiveCount(), before);
  Named("Shoppers")->SetActive(true);
  Step();
  EXPECT_GT(LiveCounted<Texture>::LiveCount(), before);
  EXPECT_TRUE(PlayUntil([] {
    return std::ranges::any_of(Stage::FindAll<People>(), [](const auto& visitor) { return !visitor->IsCanRestart(); });
  }));

  // A skin that the rig lacks is still refused with the scene.
  OpenScene("[{use: kit/crowd/shoppers, active: false, with: {skins: [LionBoy, Unicorn]}}]", "Unknown");
  EXPECT_TRUE(TookError("there is no skin 'Unicorn'"));
}

TEST_F(Crowd, TheBagGivesEverySkinBeforeAnyComesAgain) {
  OpenScene("[{name: Manager, Game.Ambience.PeopleManager: {}}]");
  for (int round = 0; round < 2; ++round) {
    std::set<std::string> skins;
    // Nine skins in nine draws, twice over. Independent random draws would manage a single such
    // round about once in a thousand tries, and the second round shows that the bag fills up
    // again.
    for (int i = 0; i < 9; ++i) skins.insert(PeopleManager::Instance()->GetRandomSkin());
    EXPECT_EQ(skins.size(), 9u);
  }
}

TEST_F(Crowd, TheKidChangesOnlyAfterItHasSparkled) {
  OpenScene("[{use: kit/ambience/kid}]");
  const auto kid = Named("Kid")->Get<SkeletonAnimation>();
  const auto sparkles = [] { return Named("Glitter")->IsActiveSelf(); };
  std::set<std::string> skins;
  for (int round = 0; round < 5; ++round) {
    Step();
    // insert answers the element whether it is new or not, so this is the present skin even if an
    // earlier round had it.
    const std::string skin = *skins.insert(kid->SkinName()).first;
    ASSERT_TRUE(PlayUntil(sparkles));
    // The sparkles last about two seconds: after 1.9 the old skin must still be there, and within
    // another 0.2 they must be over.
    Play(1.9f);
    EXPECT_EQ(kid->SkinName(), skin);
    ASSERT_TRUE(PlayUntil(std::not_fn(sparkles), 0.2f));
  }
  EXPECT_GT(skins.size(), 1u);
}

TEST_F(Crowd, PalmsSwayOutOfStep) {
  WriteContent("palm.rig.yaml", "{bones: {root: {}}, slots: {}, skins: {default: {}}, clips: {Sway: {length: 4}}}");
  WriteContent("palm.template.yaml",
               "{SkeletonAnimation: palm, Game.Ambience.PalmaScript: {skeletonAnimation: ., animation: Sway}}");
  OpenScene("[{use: palm, name: A}, {use: palm, name: B}]");
  Step();
  const auto sway = [](std::string_view name) { return Named(name)->Get<SkeletonAnimation>()->Current(); };
  EXPECT_TRUE(sway("A")->IsLooping());
  // Both palms appear in the same frame with the same clip, so different track times mean that
  // they did not start at the same point of the sway.
  EXPECT_NE(sway("A")->TrackTime(), sway("B")->TrackTime());
}

TEST_F(Crowd, DoorsStayOpenForTheLastVisitorAndAlwaysCloseAgain) {
  OpenScene(R"(
    - {use: kit/ambience/gate}
    - {name: First, at: [20, 0], CircleCollider: {trigger: true}}
    - {name: Second, at: [30, 0], CircleCollider: {trigger: true}})");
  const auto doors = [] { return Named("Gate")->Get<Animator>()->StateName(); };
  Step(2);
  Named("First")->SetX(0);
  Named("Second")->SetX(1);
  Play(1);
  Named("First")->SetX(20);
  // Second still stands in the doorway at x = 1, so the leaving of First must not start the
  // closing.
  EXPECT_THAT(Changes(1, doors), ElementsAre("Open"));
  Named("Second")->SetX(30);
  EXPECT_THAT(Changes(1, doors), ElementsAre("Open", "Close"));

  // In for a single step, so that the doors never hear it stay.
  Named("First")->SetX(0);
  ASSERT_TRUE(PlayUntil([&] { return doors() == "Open"; }));
  Named("First")->SetX(20);
  EXPECT_THAT(Changes(1, doors), ElementsAre("Open", "Close"));
}

TEST_F(Crowd, DoorsThatComeBackShutOpenAgainForTheNextVisitor) {
  OpenScene(R"(
    - {name: Park, children: [{use: kit/ambience/gate}]}
    - {name: Visitor, at: [20, 0], CircleCollider: {trigger: true}})");
  const auto doors = [] { return Named("Gate")->Get<Animator>()->StateName(); };
  Step(2);
  Named("Visitor")->SetX(0);
  Play(1);
  ASSERT_EQ(doors(), "Open");
  // The park is put away with a visitor in the doorway, who has gone by the time it comes back.
  Named("Park")->SetActive(false);
  Named("Visitor")->SetX(20);
  Play(1);
  Named("Park")->SetActive(true);
  Step(2);
  // The doors come back in their resting state, not in the Open they had when the park was put
  // away, and no closing is played.
  EXPECT_EQ(doors(), "Shut");
  // A gate that still counted the visitor from before would not take this one for the first, and
  // the doors could stay shut.
  Named("Visitor")->SetX(0);
  Play(1);
  EXPECT_EQ(doors(), "Open");
}

}  // namespace
