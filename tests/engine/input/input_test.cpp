#include "engine/input/input.h"

#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

/// Its interface covers the left 100 pixels of the screen.
class InputTest : public test::AppTest {
 protected:
  void Configure(AppOptions&, Registry& registry) override {
    registry.Add(FingerHandler{
        .press = [](const Finger& finger) { return finger.position.x < 100; },
        .move = [this](const Finger& finger) { heard.push_back(fmt::format("move {}", finger.id)); },
        .release = [this](const Finger& finger) { heard.emplace_back(finger.cancelled ? "cancel" : "release"); }});
  }

  /// What the pointer does over the next frames.
  std::vector<std::string> WatchPointer(int frames) {
    std::vector<std::string> seen;
    while (frames-- > 0) {
      Step();
      const char* state = Pointer::WentDown() ? "down" : Pointer::WentUp() ? "up" : Pointer::IsDown() ? "held" : "idle";
      seen.push_back(fmt::format("{} {}", state, Pointer::Position().x));
    }
    return seen;
  }

  std::vector<std::string> heard;
};

TEST_F(InputTest, ThePointerShowsEveryTapOfOneFrame) {
  for (const float x : {200.f, 300.f}) {
    Feed::Press(0, {x, 0});
    Feed::Release(0, {x + 1, 0});
  }
  EXPECT_THAT(WatchPointer(5), ElementsAre("down 200", "up 201", "down 300", "up 301", "idle 301"));
}

TEST_F(InputTest, ANewFingerTakesThePointerFromARestingOneButNotFromADraggingOne) {
  Press({200, 0}, 1);
  Feed::Press(2, {500, 0});
  EXPECT_THAT(WatchPointer(3), ElementsAre("up 200", "down 500", "held 500"));

  MoveTo({600, 0}, 2);
  Feed::Press(3, {900, 0});
  Feed::Release(1);
  EXPECT_THAT(WatchPointer(2), ElementsAre("held 600", "held 600"));
  EXPECT_EQ(Input::Fingers().size(), 2);
}

TEST_F(InputTest, TheInterfaceKeepsTheFingersThatItTakes) {
  Press({50, 0}, 1);
  EXPECT_TRUE(Pointer::IsOnInterface());
  Drag({500, 0}, {50, 0}, 0.1f, 2);
  MoveTo({500, 0}, 1);
  Release(1);
  EXPECT_THAT(heard, ElementsAre("move 1", "release"));
}

TEST_F(InputTest, LeavingTheAppLetsGoOfFingersAndKeys) {
  for (const auto leave : {+[] { App::SetPaused(true); }, +[] { App::SetFocus(false); }}) {
    heard.clear();
    Feed::KeyDown(Key::Left);
    Press({50, 0});
    EXPECT_EQ(Input::Axes(), Vec2(-1, 0));
    leave();
    Step();
    EXPECT_TRUE(Pointer::WentUp());
    EXPECT_FALSE(Input::IsHeld(Key::Left));
    Release();
    EXPECT_THAT(heard, ElementsAre("cancel"));
  }
}

TEST_F(InputTest, AShortStrokeIsSeenAndARepeatIsNoNewPress) {
  Feed::KeyDown(*ParseEnum<Key>("escape"));
  Feed::KeyUp(Key::Escape);
  Feed::KeyDown(Key::Backspace);
  Step();
  EXPECT_TRUE(Input::WentDown(Key::Escape) && Input::IsHeld(Key::Escape) && Input::WentUp(Key::Escape));

  Feed::KeyDown(Key::Backspace);
  Step();
  EXPECT_FALSE(Input::IsHeld(Key::Escape) || Input::WentDown(Key::Backspace));
  EXPECT_EQ(Input::Strokes(Key::Backspace), 1);
}

}  // namespace
