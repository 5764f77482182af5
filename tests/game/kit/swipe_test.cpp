/*
 * Drives a swipe detector with simulated presses and moves, and compares the words its events
 * leave in one list. Because the listeners append to the same list, a test checks the order of
 * events as well as their number.
 */
#include "game/kit/gestures/swipe.h"

#include "support/app_test.h"

namespace {

using namespace engine;
using Game::Extensions::Swipe;
using testing::ElementsAre;

class SwipeDetector : public test::AppTest {
 protected:
  static constexpr Vec2 kMiddle{600, 300};

  void SetUp() override {
    AppTest::SetUp();
    _swipe = Object::Create("Swipe")->Add<Swipe>();
    Swipe::Listeners& events = Swipe::Events();
    // Each listener is added together with the detector it belongs to; the event lists themselves
    // are reached through the class, not through one detector.
    events.OnSwipeUp.Add({_swipe, [this] { _heard.emplace_back("up"); }});
    events.OnSwipeRight.Add({_swipe, [this] { _heard.emplace_back("right"); }});
    events.OnSwipeAnyDir.Add({_swipe, [this] { _heard.emplace_back("any"); }});
    events.OnHoldLongBeforeSwipe.Add({_swipe, [this] { _heard.emplace_back("hold"); }});
    events.OnMouseClickUpFast.Add({_swipe, [this] { _heard.emplace_back("fast click"); }});
    events.OnMouseClickUpLong.Add({_swipe, [this] { _heard.emplace_back("long click"); }});
  }

  Ref<Swipe> _swipe;
  std::vector<std::string> _heard;
};

TEST_F(SwipeDetector, TravelBeyondTenPixelsHasADirectionEvenWhenDeadStraight) {
  using enum Swipe::Direction;
  // The longer axis picks the direction, and it must exceed 10 by itself: (10, 10) is over 14
  // pixels long and still has none.
  const std::pair<Vec2, std::optional<Swipe::Direction>> cases[] = {
      {{11, 5}, Right}, {{-11, 5}, Left},  {{15, 20}, Up},   {{15, -20}, Down},   {{-15, -20}, Down}, {{-5, 30}, Up},
      {{0, 30}, Up},    {{-0.3f, 30}, Up}, {{0, -11}, Down}, {{0.3f, -30}, Down}, {{10, 10}, {}},     {{0, 0}, {}},
  };
  for (const auto& [travel, direction] : cases)
    EXPECT_EQ(_swipe->DirectionOf(travel), direction) << travel.x << ", " << travel.y;
}

TEST_F(SwipeDetector, APressSwipesOnceUntilItIsArmedAgain) {
  Press(kMiddle);
  MoveTo(kMiddle + Vec2(200, 0));
  MoveTo(kMiddle + Vec2(200, 100));
  // The move before this was ignored, since the press had already swiped. Arming takes 0.1 s, so
  // the test plays 0.2 s before moving again.
  _swipe->StartWatchingSwipe(0.1f);
  Play(0.2f);
  MoveTo(kMiddle + Vec2(200, 300));
  Release();
  EXPECT_THAT(_heard, ElementsAre("right", "any", "up", "any"));
}

TEST_F(SwipeDetector, AStillPressIsAClickOrAHold) {
  Tap(kMiddle);
  Press(kMiddle);
  Play(1);
  // A press held for a second is told twice, as a hold while down and as a long click on release.
  Release();
  EXPECT_THAT(_heard, ElementsAre("fast click", "hold", "long click"));
}

}  // namespace
