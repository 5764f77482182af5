/*
 * Plays the ring race, where power builds up in a ring and is let go as speed, first in a tiny
 * hand-written scene and then in the real one. The first release is the hinge: until the child
 * taps the button, her ring stays full and the rivals wait, so most race tests begin by making
 * that release. Later steps often place a racer just before the finish or set off a bomb directly,
 * instead of waiting for the race to bring it about. Layout checks run again for each screen
 * shape.
 */
#include <list>

#include "engine/physics/colliders.h"
#include "game/game_test.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/beach-pool/blow-ring/blow_scaper_scene_controller.h"
#include "games/beach-pool/blow-ring/enemie.h"
#include "games/beach-pool/blow-ring/module.h"
#include "playtest/sight.h"

namespace BlowScaper {
namespace {

using namespace engine;
using testing::Contains;

// Taken from the controller, so the waits below follow if the count-down changes.
constexpr float kCount = BlowScaperSceneController::kCountSeconds;

class BlowRingGame : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    BlowScaper::Register(registry);
  }

  static BlowScaperSceneController& Race() { return *BlowScaperSceneController::Instance(); }
  static BlowCircleCharacter& Racer(std::string_view name) { return *Named(name)->Get<BlowCircleCharacter>(); }
  static Enemie& Driver(std::string_view name) { return *Named(name)->Get<Enemie>(); }
  static Vec2 Velocity(std::string_view name) { return Named(name)->Get<Rigidbody>()->Velocity(); }
  static bool IsOver() { return Game::FinishController::Instance()->IsFinishing(); }
  static bool ButtonShown() { return Race().IsButtonShowed(); }

  /// Counts the releases of a racer from now on.
  int& CountReleases(std::string_view name) {
    // The callback and the caller both keep a reference to this number. A list never moves its
    // elements as it grows, where a vector could leave earlier references dangling.
    int& count = releases.emplace_back(0);
    Racer(name).OnOutflate().Add({kForever, [&count] { ++count; }});
    return count;
  }

  std::list<int> releases;
};

TEST_F(BlowRingGame, TheSwingTurnsEvenWhenAStepLandsExactlyOnItsEnd) {
  // Two physics steps of 0.02 make exactly 0.04, so the rise ends on its limit and not past it.
  BootWith(R"([
    {use: kit/mini-game-hud},
    {use: blow-ring/hud, with: {release: Race.OnButtonClick}},
    {use: blow-ring/racer, name: Nombo, with: {rider: cast/nombo, skin: Nombo}},
    {name: Top, at: [0, 1]}, {name: Middle}, {name: Low, at: [0, -1]},
    {name: Race,
     BlowScaper.BlowScaperSceneController: {
       character: Nombo, bonusIndicator: Hud/Gauge/Bonus, backGround: Hud/Gauge/Bonus, icon: Hud/Gauge/Bonus/Icon,
       allBonuses: [{icon: blow-ring/race/force, bonusForce: 1}], topPoint: Top, middlePoint: Middle, lowerPoint: Low,
       controllerButton: Hud/ReleaseButton, powerBarHolder: Hud/Gauge, hintCloud: Hud/Hint, powerBar: Hud/Gauge/Fill,
       finishText: Hud/Hooray, gameTimer: ., maxScalingTime: 0.04},
     Zorpinov.WaitAndDo: {do: .GameOver}}])");
  // The swing lasts only 0.04 s here, so the button must appear almost as soon as the count-down
  // ends.
  ASSERT_TRUE(PlayUntil(ButtonShown, kCount + 0.5f));
  EXPECT_TRUE(Race().IsTutorial());  // the button is what ends it
  Race().OnButtonClick();
  EXPECT_FALSE(Race().IsTutorial());

  // After the first release the power goes up and comes back down, over and over, by two steps' worth each way.
  float lowest = 1e9f, highest = 0;
  Play(0.6f);
  // Thirty frames cover many swings. If the turn were missed when a step lands exactly on the
  // limit, power would run on and the spread would come out larger than two steps' worth.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    lowest = std::min(lowest, Racer("Nombo").CurPower());
    highest = std::max(highest, Racer("Nombo").CurPower());
  }
  EXPECT_NEAR(highest - lowest, 2 * 0.04f / Racer("Nombo").MaxPower(), 1e-4f);
}

class BlowRingRace : public BlowRingGame {
 protected:
  void SetUp() override {
    BlowRingGame::SetUp();
    BootInto("BlowScaper");
  }
  // Both checks start from a race still in its count-down, since they read the ring at its
  // smallest or wait for the first button themselves.
  void CheckRidersAndButton(Vec2 shape);
  void CheckFinishInSight(Vec2 shape);
  void ReleaseOnceFull() {
    // Allows two seconds beyond the count-down for the ring to fill. If the button never shows,
    // only this helper stops, not the test that called it.
    ASSERT_TRUE(PlayUntil(ButtonShown, kCount + 2));
    TapOn("Hud/ReleaseButton");
    // The tap reaches the racer's velocity by the next step, so callers can read the result at
    // once.
    Step();
  }
};

TEST_F(BlowRingRace, TheFirstRingFillsInASwingAndWaitsForTheButtonWhileTheRivalsWait) {
  EXPECT_THAT(sounds, Contains("n-10"));
  // Stops just short of the end of the count-down, to show that neither the race nor the button
  // comes early.
  Play(kCount - 0.2f);
  EXPECT_FALSE(BlowScaperSceneController::IsStart());
  EXPECT_FALSE(ButtonShown());

  ASSERT_TRUE(PlayUntil(ButtonShown, 2));
  EXPECT_NEAR(Racer("Nombo").CurPower(), Racer("Nombo").MaxPower(), 0.2f);
  Play(3);
  EXPECT_NEAR(Racer("Nombo").CurPower(), Racer("Nombo").MaxPower(), 0.2f);  // held at the top until the first release
  EXPECT_TRUE(Named("Hud/Hint")->IsActiveInHierarchy());
  for (const auto* rival : {"Racers/Panda", "Racers/Rhino"}) EXPECT_EQ(Racer(rival).CurPower(), 0) << rival;

  TapOn("Hud/ReleaseButton");
  Step();
  EXPECT_GT(Velocity("Racers/Nombo").x, 9);
  EXPECT_FALSE(Race().IsTutorial());
  EXPECT_THAT(sounds, Contains(testing::StartsWith("blow-ring-air-")));
  Play(1);
  // Either sign will do: the panda may be pumping, or may have just let go, when its power is back
  // at zero but it is moving.
  EXPECT_TRUE(Racer("Racers/Panda").CurPower() > 0 || Velocity("Racers/Panda").x > 1);
}

// Seen from the waist up, whatever the ring's size, and with nothing of the screen's own over a lane.
TEST_F(BlowRingRace, TheRidersShowAboveTheirRingsAndTheButtonLeavesTheLanesFree) {
  OnEveryShape("BlowScaper", [this](Vec2 shape) { CheckRidersAndButton(shape); });
}

void BlowRingRace::CheckRidersAndButton(Vec2 shape) {
  const auto aboveTheRing = [](std::string_view racer) {
    const engine::Rect rider = *playtest::OwnScreenRect(*Named(fmt::format("{}/Rider", racer)));
    const engine::Rect ring = *playtest::OwnScreenRect(*Named(fmt::format("{}/Circle/Front", racer)));
    // The share of the rider's height that rises over the ring's top edge. A rider from 0 to 100
    // with a ring reaching 30 gives 0.7, which passes the 0.65 asked for.
    return (rider.max.y - ring.max.y) / rider.Size().y;
  };
  const auto at = fmt::format(" at {}x{}", shape.x, shape.y);
  EXPECT_GT(aboveTheRing("Racers/Nombo"), 0.65f) << "with the ring at its smallest" << at;
  ASSERT_TRUE(PlayUntil(ButtonShown, kCount + 2));
  // No tap is made, so the ring is still held full while it is measured.
  Play(0.6f);
  EXPECT_GT(aboveTheRing("Racers/Nombo"), 0.65f) << "with the ring full" << at;

  float lanesTop = 0;
  for (const auto* racer : {"Racers/Panda", "Racers/Nombo", "Racers/Rhino"})
    lanesTop = std::max(lanesTop, playtest::OwnScreenRect(*Named(fmt::format("{}/Rider", racer)))->max.y);
  // Screen y grows upwards, so the lower edge of each control has to lie above the highest rider's
  // top.
  for (const auto* control : {"Hud/ReleaseButton", "Hud/Gauge"})
    EXPECT_GT(playtest::OwnScreenRect(*Named(control))->min.y, lanesTop) << control << " stands over a lane" << at;
}

// The visitors are not of the family: they cheer and groan in their own voices, and Nombo in hers.
TEST_F(BlowRingRace, EachRivalCheersAndGroansInItsOwnVoice) {
  const std::vector<std::pair<std::string, std::string>> voices = {{"Racers/Panda", "cub-blow-ring-"},
                                                                   {"Racers/Rhino", "giant-blow-ring-"}};
  std::vector<std::string> heard;
  for (const auto& [racer, voice] : voices) {
    // A release plays its joy and then its air, and then tells of itself.
    Racer(racer).OnOutflate().Add({kForever, [this, &heard, racer] {
                                     // The air is the last sound and the joy the one before it.
                                     // The size check matters because the list is cleared during
                                     // the test, and size minus 2 would wrap round to a huge
                                     // index.
                                     if (sounds.size() >= 2) heard.push_back(racer + " " + sounds[sounds.size() - 2]);
                                   }});
  }
  ReleaseOnceFull();
  // Starts both lists afresh after the opening release, so only what is heard during the race is
  // judged.
  sounds.clear();
  heard.clear();
  ASSERT_TRUE(PlayUntil([&] { return heard.size() >= 4; }, 15));
  for (const auto& line : heard) {
    // A line such as "Racers/Panda cub-blow-ring-joy-" with its ending passes; the racer and the
    // voice must come from the same pair, so swapped voices fail.
    const bool own = std::ranges::any_of(
        voices, [&](const auto& each) { return line.starts_with(each.first + " " + each.second + "joy-"); });
    EXPECT_TRUE(own) << line;
  }

  for (const auto& [racer, voice] : voices) {
    sounds.clear();
    Racer(racer).DisableBonus();  // a shield taken on the way would stop the bomb
    Racer(racer).Explosion();
    // No step is played between the bomb and this check, so another racer's sounds can't slip into
    // the list.
    EXPECT_THAT(sounds, Contains(testing::StartsWith(voice + "sad-"))) << racer;
    EXPECT_THAT(sounds, testing::Not(Contains(testing::StartsWith("ep-")))) << racer;
  }
}

TEST_F(BlowRingRace, RivalsPumpAgainAfterEachStopAndAfterABombBeforeTheirRelease) {
  // Counting begins before the child's first release, while the rivals are still waiting, so none
  // of the panda's releases is missed.
  int& pandaReleases = CountReleases("Racers/Panda");
  ReleaseOnceFull();
  // The bomb goes off after the last pump, while the ring waits to let go by itself.
  constexpr float kPowerPerTap = 2.2f;  // the panda's, in the scene
  ASSERT_TRUE(PlayUntil(
      [] {
        // With three taps drawn, this waits for 3 * 2.2 = 6.6 less 0.01, the margin being for
        // rounding in the repeated sums.
        return Racer("Racers/Panda").CurPower() >= Driver("Racers/Panda").GeneratedTapCount() * kPowerPerTap - 0.01f;
      },
      2));
  Step(2);
  // Confirms that the pumping is over but the release has not come yet, which is the moment this
  // test is about.
  ASSERT_FALSE(Driver("Racers/Panda").CanBeTapped());
  Racer("Racers/Panda").Explosion();
  EXPECT_EQ(Racer("Racers/Panda").CurPower(), 0);
  EXPECT_EQ(Velocity("Racers/Panda"), Vec2(0));
  EXPECT_THAT(sounds, Contains("fx-18"));

  // However many pumps the panda draws, it must not win before it has let go twice more.
  for (const Ref<BoxCollider>& line : Stage::FindAll<BoxCollider>())
    if (line->GetObject().Name() == "Finish") line->GetObject().SetActive(false);
  // A panda left idle by the bomb would never reach this count.
  EXPECT_TRUE(PlayUntil([&] { return pandaReleases >= 3; }, 15));
}

TEST_F(BlowRingRace, TokensGiveForceOnceAndAShieldStopsOneBomb) {
  ReleaseOnceFull();
  BlowCircleCharacter& racer = Racer("Racers/Rhino");
  Play(2);
  const Vec2 before = Velocity("Racers/Rhino");

  racer.TakeBonus({.bonusForce = 6});
  racer.TakeBonus({.isExplsionShield = true});
  racer.Explosion();
  // Exact equality holds because no time passes: an unshielded bomb would have set the velocity to
  // zero at once.
  EXPECT_EQ(Velocity("Racers/Rhino"), before);

  BlowCircleCharacter& nombo = Racer("Racers/Nombo");
  // Just after a release a ring can't be pumped, so this gives it up to a second to be ready.
  PlayUntil([&] { return nombo.CanBeScaled(); }, 1);
  nombo.TakeBonus({.bonusForce = 6});
  EXPECT_TRUE(Named("Hud/Gauge/Bonus")->IsActiveSelf());
  const float speed = Velocity("Racers/Nombo").x;
  const float power = nombo.CurPower();
  nombo.Outflate();
  Step();
  // The gain is the power at the moment of release plus the token: a power of 4 would add about
  // 10. The margin leaves room for what one step changes.
  EXPECT_NEAR(Velocity("Racers/Nombo").x - speed, power + 6, 0.5f);
  Play(BlowCircleCharacter::kLockSeconds + 0.1f);
  EXPECT_EQ(nombo.CurrentEffect().bonusForce, 0);
  // The token is spent by one release: once the lock has passed, both its force and its icon are
  // gone.
  EXPECT_FALSE(Named("Hud/Gauge/Bonus")->IsActiveSelf());
}

TEST_F(BlowRingRace, TheRingShowsBetweenHalfAndFullWhateverThePower) {
  ReleaseOnceFull();
  BlowCircleCharacter& racer = Racer("Racers/Panda");
  ASSERT_TRUE(PlayUntil([&] { return racer.CanBeScaled(); }, 1));
  racer.AddScale(0.01f);
  // Half of the full size 5, already at the smallest pump, so a ring never shrinks out of sight.
  EXPECT_EQ(racer.CircleScale(), Vec2(2.5f));
  for (int tap = 0; tap < 20; ++tap) racer.AddScale(1);
  EXPECT_GT(racer.CurPower(), racer.MaxPower());
  // Power may go past its maximum, but the drawn size only comes close to 5 and stays under it.
  EXPECT_LT(racer.CircleScale().x, 5);
  EXPECT_GT(racer.CircleScale().x, 4.5f);
}

TEST_F(BlowRingRace, CrossingTheFinishBringsThePanelOnceTwoSecondsLater) {
  ReleaseOnceFull();
  // Sets her just short of the line in her own lane; the speed left from the release carries her
  // across.
  Named("Racers/Nombo")->SetPosition({46.5f, Named("Racers/Nombo")->Position().y});
  ASSERT_TRUE(PlayUntil([] { return Racer("Racers/Nombo").IsFinished(); }, 2));
  EXPECT_THAT(sounds, Contains("StarsSound"));
  EXPECT_TRUE(Named("Hud/Hooray")->IsActiveSelf());
  // This wait and the next one frame the moment from both sides: not yet at 0.3 s before the time,
  // and there by 0.3 s after it.
  Play(BlowScaperSceneController::kVictorySeconds - 0.3f);
  EXPECT_FALSE(IsOver());
  EXPECT_TRUE(PlayUntil(IsOver, 0.6f));
  EXPECT_FALSE(Named("Hud/Hooray")->IsActiveSelf());
  TapOn("Hud/ReleaseButton");  // the button has gone: nothing more happens
  EXPECT_TRUE(Race().IsGameOver());
}

// The ribbon and the cheering family are both seen whole, however fast the rider comes in and however far the camera
// has glided after her.
TEST_F(BlowRingRace, TheRibbonLeavesTheCheeringFamilyInSight) {
  OnEveryShape("BlowScaper", [this](Vec2 shape) { CheckFinishInSight(shape); });
}

void BlowRingRace::CheckFinishInSight(Vec2 shape) {
  const auto at = fmt::format(" at {}x{}", shape.x, shape.y);
  ReleaseOnceFull();
  Named("Racers/Nombo")->SetPosition({46.5f, Named("Racers/Nombo")->Position().y});
  Named("Racers/Nombo")->Get<Rigidbody>()->SetVelocity({9, 0});
  // Puts the camera where it would have glided to, since moving the racer by hand leaves it far
  // behind.
  Named("Camera")->SetPosition(Named("Racers/Nombo/Lookout")->Position());
  ASSERT_TRUE(PlayUntil([] { return Racer("Racers/Nombo").IsFinished(); }, 2)) << at;
  // The waits add up, so the view is checked at 0, 0.6 and 1.2 s after the crossing.
  for (const float later : {0.f, 0.6f, 0.6f}) {
    Play(later);
    for (const auto* cheering : {"Family/Father", "Family/Mother", "Family/Orvik"}) {
      const Rect seen = *playtest::OwnScreenRect(*Named(cheering));
      // With two opposite corners inside the window, the whole rectangle is inside.
      EXPECT_TRUE(playtest::InWindow(seen.min) && playtest::InWindow(seen.max)) << cheering << " is cut" << at;
      for (const auto* ribbon : {"Hud/Hooray/Ribbon", "Hud/Hooray/Cup"})
        EXPECT_FALSE(playtest::OwnScreenRect(*Named(ribbon))->Overlaps(seen)) << ribbon << " covers " << cheering << at;
    }
  }
}

TEST_F(BlowRingRace, ARacerWhoCrossesTheLineAfterTheClockGetsNoCheerOverThePanel) {
  ReleaseOnceFull();
  // Ends the race as the clock would. The panel then comes within a second, without the pause that
  // follows a crossing.
  Race().GameOver();
  ASSERT_TRUE(PlayUntil(IsOver, 1));
  sounds.clear();
  Named("Racers/Nombo")->SetPosition({46.5f, Named("Racers/Nombo")->Position().y});
  Named("Racers/Nombo")->Get<Rigidbody>()->SetVelocity({8, 0});
  // She still counts as finished, so the missing cheer is due to the race being over and not to a
  // crossing that went unnoticed.
  ASSERT_TRUE(PlayUntil([] { return Racer("Racers/Nombo").IsFinished(); }, 2));
  Play(0.5f);
  EXPECT_THAT(sounds, testing::Not(Contains("StarsSound")));
  EXPECT_FALSE(Named("Hud/Hooray")->IsActiveSelf());
}

TEST_F(BlowRingRace, AChildWhoNeverTapsStillGetsThePanelWhenTheClockRunsOut) {
  // The clock runs from the start of the scene, even though the race is still waiting for its
  // first release, and the panel must come between 59 and 61 s.
  Play(59);
  EXPECT_FALSE(IsOver());
  EXPECT_TRUE(PlayUntil(IsOver, 2));
}

}  // namespace
}  // namespace BlowScaper
