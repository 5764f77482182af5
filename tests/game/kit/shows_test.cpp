/*
 * Runs the short shows of the kit: a countdown, flying coins, a ticket, balloons, pooled effects
 * and a progress bar. Most tests boot a scene with a camera and one prefab renamed "Show", start
 * it, and look at it at chosen moments. Completion callbacks raise a shared counter, which proves
 * that they came once and not too early. Several shows are run again to see that objects are
 * reused and that a cancelled run stays silent.
 */
#include "engine/render/camera.h"
#include "game/game_test.h"
#include "game/kit/pools/particles_pool.h"
#include "game/kit/shows/animated_objects_flight.h"
#include "game/kit/shows/balloon.h"
#include "game/kit/shows/balloons_controller.h"
#include "game/kit/shows/countdown.h"
#include "game/kit/shows/ticket.h"
#include "game/kit/ui/progress_bar.h"

namespace {

using namespace engine;
using namespace Game;
using namespace Game::Scripts;
using namespace Game::Scripts::AnimatedObjectsFlightModule;
using test::IsNear;
using testing::ElementsAre;

class KitShows : public test::GameTest {
 protected:
  void Open(const std::string& show) {
    BootWith("[{name: Camera, Camera: {size: 5}}, {use: " + show + ", name: Show}]");
  }

  static std::vector<Ref<Balloon>> Aloft() { return Stage::FindAll<Balloon>(); }

  Action Counter() {
    return {kForever, [this] { ++_calls; }};
  }

  int _calls = 0;
};

TEST_F(KitShows, TheCountdownShowsEachNumberAndEndsAfterFourSecondsUnlessItIsDisabled) {
  Open("kit/countdown");
  const auto countdown = Named("Show")->Get<Common::Countdown>();
  countdown->OnComplete().Add(Counter());
  countdown->Activate();
  std::vector<std::string> shown;
  // The looks fall at 0.25, 1, 2, 3 and 3.9 seconds, so the digit is empty just after the start
  // and again before the end at about 4.
  for (const float wait : {0.25f, 0.75f, 1.f, 1.f, 0.9f}) {
    Play(wait);
    shown.push_back(Named("Digit")->Get<Text>()->GetText());
  }
  EXPECT_THAT(shown, ElementsAre("", "3", "2", "1", ""));
  EXPECT_EQ(_calls, 0);
  Play(0.2f);
  EXPECT_EQ(_calls, 1);
  EXPECT_THAT(sounds, testing::IsSupersetOf({"sfx_countdown", "sfx_countdown", "sfx_countdown", "sfx_whistle"}));
  EXPECT_FALSE(Named("Show")->Get<Canvas>()->IsEnabled());

  countdown->Activate();
  Play(2);
  // Disabled 2 seconds into the second run; 3 more would have finished it, and the counter stays
  // at 1.
  countdown->SetEnabled(false);
  Play(3);
  EXPECT_EQ(_calls, 1);
}

TEST_F(KitShows, TheCountdownsHintFingersShowAfterTheFirstCountOnly) {
  BootWith(R"([{name: Camera, Camera: {size: 5}}, {name: Finger, active: false},
               {use: kit/countdown, name: Show, with: {fingers: [Finger]}}])");
  const auto countdown = Named("Show")->Get<Common::Countdown>();
  countdown->Activate();
  Play(3.9f);
  EXPECT_FALSE(Named("Finger")->IsActiveSelf());
  Play(0.2f);
  EXPECT_TRUE(Named("Finger")->IsActiveSelf());

  // Hidden by hand, so that a second showing would be noticed after the next countdown.
  Named("Finger")->SetActive(false);
  countdown->Activate();
  Play(4.2f);
  EXPECT_FALSE(Named("Finger")->IsActiveSelf());
}

TEST_F(KitShows, CoinsShareOutTheCountAndAreUsedAgain) {
  Open("kit/coin-flight");
  const AnimatedObjectsFlight flight(Named("Show")->Get<FlightObjectFactory>());
  std::vector<int> spawned, collected;
  // Ten shared among four coins gives 2, 3, 2, 3. The next call has 2 to share among 5 and sends
  // two coins, and a count of 0 sends none, which makes 4 + 2 = 6 children.
  flight.Play(10, 4, {-3, -2}, {5, 4}, {kForever, [&](int part) { spawned.push_back(part); }},
              {kForever, [&](int part) { collected.push_back(part); }});
  flight.Play(2, 5, {0, 0}, {5, 4});
  flight.Play(0, 5, {0, 0}, {5, 4});
  EXPECT_EQ(Named("Show")->ChildCount(), 6);

  // By now the four coins have set out and none has arrived; 0.4 seconds later they have all
  // landed, in the same order.
  Play(1.25f);
  EXPECT_THAT(spawned, ElementsAre(2, 3, 2, 3));
  EXPECT_THAT(collected, testing::IsEmpty());
  Play(0.4f);
  EXPECT_EQ(collected, spawned);
  EXPECT_THAT(Named("Show")->Child(3)->Position(), IsNear(Vec2(5, 4)));

  flight.Play(6, 6, {0, 0}, {5, 4});
  // Six coins are needed and six have come back, so no new one is made.
  EXPECT_EQ(Named("Show")->ChildCount(), 6);
}

TEST_F(KitShows, ATicketIsHeldUpHalfWayAndIsGoneWhenItCallsBack) {
  Open("kit/silver-ticket");
  const Ref<Object> ticket = Named("Show");
  // Adds 100 if the ticket is still active when called, so a final count of 1 proves both a single
  // call and a ticket already hidden.
  ticket->Get<Ticket>()->Show({4, 2}, {kForever, [&] { _calls += ticket->IsActiveSelf() ? 100 : 1; }});
  Play(1.5f);
  EXPECT_THAT(ticket->Position(), IsNear(Vec2(2, 1), 0.15f));
  EXPECT_NEAR(ticket->LocalScale().x, 3, 0.01);
  EXPECT_EQ(_calls, 0);
  Play(0.8f);
  EXPECT_THAT(ticket->Position(), IsNear(Vec2(4, 2)));
  EXPECT_EQ(_calls, 1);
}

TEST_F(KitShows, BalloonsComeInEveryColourAndReturnAfterEveryFlight) {
  Open("kit/balloons");
  const auto balloons = Named("Show")->Get<BalloonsController>();
  // The second round shows that the balloons come back to be used again after flying off.
  for (int round = 0; round < 2; ++round) {
    balloons->Show(6);
    Play(3.5f);
    std::set<std::string> colours;
    for (const auto& each : Aloft()) {
      colours.insert(each->GetObject().GetInChildren<SpriteRenderer>()->GetPicture()->Name());
    }
    // Six balloons with six different picture names: no colour is repeated while others are left.
    EXPECT_EQ(colours.size(), 6u);
    Play(10);
    EXPECT_THAT(Aloft(), testing::IsEmpty());
  }

  balloons->Show(9);
  // Shown twice, so Hide has to clear away the balloons of both calls.
  balloons->Show(9);
  Play(1);
  balloons->Hide();
  Play(1);
  EXPECT_THAT(Aloft(), testing::IsEmpty());
}

TEST_F(KitShows, ATouchBurstsABalloon) {
  Open("kit/balloons");
  Named("Show")->Get<BalloonsController>()->Show(1);
  Play(2);
  // A tap is given in screen points, so the balloon's world position goes through the camera
  // first.
  Tap(Camera::Main()->WorldToScreen(Aloft().at(0)->GetObject().Position()));
  EXPECT_THAT(Aloft(), testing::IsEmpty());
  EXPECT_TRUE(Named("BalloonBurst")->Get<ParticleSystem>()->IsPlaying());
}

TEST_F(KitShows, APooledEffectIsHandedOutAgainOnlyOnceItHasPlayedOut) {
  OpenScene("[{name: Pool, Game.Scripts.PoolModule.ParticlesPool: effects/sparkle}]");
  const auto pool = Named("Pool")->Get<PoolModule::ParticlesPool>();
  const Ref<ParticleSystem> first = pool->GetObject();
  // The pool hands out an effect without starting it. Once started it counts as taken, so the next
  // request gets another until it has played out.
  EXPECT_FALSE(first->IsPlaying());
  first->Play();
  EXPECT_NE(pool->GetObject(), first);
  Play(3);
  EXPECT_EQ(pool->GetObject(), first);
  EXPECT_EQ(Named("[Particles]")->ChildCount(), 2);
}

TEST_F(KitShows, TheProgressBarSlidesOnceEachWayAndShowsItsShare) {
  OpenScene(R"(
  - Canvas:
    children:
      - {use: kit/progress-bar, Game.GUI.ProgressBar: {percent: Percent}}
      - {name: Percent, Text: ""})");
  const Ref<Object> object = Named("ProgressBar");
  const auto bar = object->Get<GUI::ProgressBar>();
  bar->OnShowed().Add(Counter());
  bar->OnHiden().Add(Counter());
  // Hiding a bar that is already hidden and showing it twice must bring one callback in all.
  bar->Hide();
  bar->Show();
  bar->Show();
  Play(0.6f);
  EXPECT_EQ(_calls, 1);
  EXPECT_LT(object->Get<RectTransform>()->AnchoredPosition().y, 0);

  // The sign of the value is dropped, so -3 of 10 reads 30 %, and a maximum of 0 gives 0 % with no
  // division by zero.
  const std::tuple<float, float, std::string> cases[] = {
      {0, 1, "0 %"}, {0.25f, 1, "25 %"}, {0.25f, 2, "25 %"}, {-3, 10, "30 %"}, {1, 0, "0 %"}};
  for (const auto& [value, most, text] : cases) {
    bar->UpdateValue(value, most);
    EXPECT_EQ(Named("Percent")->Get<Text>()->GetText(), text);
  }

  bar->Hide();
  Play(0.2f);
  // Switched off in the middle of sliding out, the bar never reports that it is hidden, so the
  // count stays at 1.
  object->SetActive(false);
  Play(1);
  EXPECT_EQ(_calls, 1);
}

TEST_F(KitShows, BalloonsRiseEvenWithoutPicturesOrPlacesToChooseFrom) {
  // With both lists empty there is nothing to draw from, and a balloon must still appear.
  OpenScene("[{use: kit/balloons, Game.Scripts.BalloonsController: {sprites: [], spawnPoints: []}}]");
  Step();
  Named("Balloons")->Get<Scripts::BalloonsController>()->Show(1);
  Step();
  EXPECT_TRUE(Stage::Find("Balloon"));
}

}  // namespace
