/*
 * Checks the components that size, move and follow the camera, on screens of different shapes. The
 * fitters are compared through a table, each on a freshly opened scene, while the followers and
 * the wake-up by distance are tested by moving a target or the camera and stepping. Camera sizes
 * are half the height of the view in world units.
 */
#include "engine/device/screen.h"
#include "engine/render/sprite_renderer.h"
#include "game/game_test.h"
#include "game/kit/camera/camera_size_script.h"

namespace {

using namespace engine;
using test::IsNear;

using KitCamera = test::GameTest;

TEST_F(KitCamera, EachFitterChoosesItsSizeForTheScreen) {
  struct Case {
    std::string fitter;
    Vec2 screen;
    float size;
  };
  // The camera starts at 9, so a 9 here means that the fitter left it alone. Keeping the width
  // below 4:3 scales the size by 4/3 over the aspect: 6 at 5:4 gives 6 * 1.333 / 1.25 = 6.4. The
  // sky is 20 by 10, so it fits by height at 5 and by width at 10 / aspect; with no fit type the
  // smaller wins, at 2.5 min(5, 4) = 4.
  const Case cases[] = {
      {"CameraSizeScript: ", {1920, 1080}, 5},
      {"CameraSizeScript: ", {2160, 1080}, 4.74f},
      {"CameraSizeScript: {resolutionSetting: [1, 2, 3, 4, 5, 6]}", {2220, 1080}, 6},
      {"CameraSizeScript: {resolutionSetting: [1, 2, 3, 4, 5, 6]}", {2340, 1080}, 5},
      {"CameraSizeScript: {resolutionSetting: [1, 2]}", {1280, 800}, 2},
      {"CameraSizeScript: {resolutionSetting: [1, 2]}", {1024, 768}, 9},
      {"CameraAspectResizer: {for21x9: 4, for16x9: 6}", {2520, 1080}, 4},
      {"CameraAspectResizer: {for21x9: 4, for16x9: 6}", {1920, 1080}, 6},
      {"CameraAspectResizer: {for21x9: 4, for16x9: 6}", {1024, 768}, 9},
      {"CameraAspectResizer: {for4x3: 6}", {1280, 1024}, 9},
      {"CameraAspectResizer: {for4x3: 6, keepsWidthWhenSquarer: true}", {1280, 1024}, 6.4f},
      {"CameraAspectResizer: {keepsWidthWhenSquarer: true}", {1000, 1000}, 12},
      {"CameraAspectResizer: {for4x3: 6, keepsWidthWhenSquarer: true}", {1024, 768}, 6},
      {"CameraFitSprite: Sky", {1024, 768}, 5},
      {"CameraFitSprite: Sky", {2500, 1000}, 4},
      {"CameraFitSprite: {spriteRenderer: Sky, fitType: Horizontal}", {1000, 1000}, 10},
      {"CameraFitSprite: {spriteRenderer: Sky, fitType: Vertical}", {2500, 1000}, 5},
  };
  for (const auto& [fitter, screen, size] : cases) {
    // Set before the scene opens, so that the fitter finds the new shape when it starts.
    Screen::SetSize(screen);
    OpenScene("[{name: Camera, Camera: {size: 9}, Game." + fitter +
              "}, {name: Sky, SpriteRenderer: {picture: props/sky/day, size: [20, 10]}}]");
    Step();
    EXPECT_NEAR(Camera::Main()->Size(), size, 1e-4) << fitter << " at " << screen.x;
  }
}

TEST_F(KitCamera, LayersAndFollowersGoWithTheirTarget) {
  OpenScene(R"(
  - {name: Hero}
  - {name: Follower, Game.Camera_FollowChar: Hero}
  - {name: Far, at: [1, 2], Game.Paralax: Hero}
  - name: Near
    Game.ZAR_NotInfinite_CameraFollow: {theCharacter: Hero, theCam: Hero, isHorizontalScroll: true, isVerticalScroll: true}
  - {name: Blind, Game.ZAR_NotInfinite_CameraFollow: {theCharacter: Hero, isHorizontalScroll: true}}
  - name: Endless
    SpriteRenderer: {picture: props/far/hedge, mode: tiled}
    Game.ZAR_Infinite_CamFollow: {followTarget: Hero, isHorizontalScroll: true})");
  Step();
  // Comes from Blind, which names no theCam; Near has one.
  EXPECT_TRUE(TookError("There is no camera attached"));
  Named("Hero")->SetPosition({10, 5});
  Play(0.2f);
  // The follower lags behind: it is not halfway after 0.2 seconds, but has arrived 3 seconds
  // later.
  EXPECT_LT(Named("Follower")->Position().x, 5);
  Play(3);
  EXPECT_THAT(Named("Follower")->Position(), IsNear(Vec2(10, 5)));
  // Hero went 10 to the right and 5 up. Far goes a tenth of that along x only, Near a tenth of it
  // the opposite way on both axes, and the endless hedge stays and shifts its tiles by a fifth.
  EXPECT_THAT(Named("Far")->Position(), IsNear(Vec2(2, 2)));
  EXPECT_THAT(Named("Near")->Position(), IsNear(Vec2(-1, -0.5f)));
  EXPECT_THAT(Named("Endless")->Get<SpriteRenderer>()->TileOffset(), IsNear(Vec2(2, 0)));
}

TEST_F(KitCamera, TheShellFollowsAResizedWindowButKeepsAGamesOwnZoom) {
  Screen::SetSize({1280, 720});
  OpenScene("[{use: kit/mini-game-shell, with: {narrowSize: 6}}]");
  Step();
  Screen::SetSize({960, 720});
  // Read without a step in between: the shell has to react to the resize itself, not in the next
  // frame.
  EXPECT_EQ(Camera::Main()->Size(), 6);
  Screen::SetSize({1600, 720});
  EXPECT_EQ(Camera::Main()->Size(), 5);
  // Once the size is no longer the one that the shell set, a resize must leave it alone.
  Camera::Main()->SetSize(3);
  Screen::SetSize({2520, 1080});
  EXPECT_EQ(Camera::Main()->Size(), 3);
}

}  // namespace

namespace {

TEST_F(KitCamera, OnlyWhatIsNearTheCameraAlongALongRideStaysAwake) {
  OpenScene(R"(
  - {name: Camera, tag: MainCamera, Camera: {size: 5}}
  - name: Things
    Game.AwakeNearCamera: {range: 10}
    children:
      - {name: Here, at: [3, 40]}
      - {name: Ahead, at: [25, 0]}
      - {name: Behind, at: [-12, 0], children: [{name: Spin, Animator: {loop: {rotation: {0: 0, 1 linear: 360}}}}]})");
  Step();
  EXPECT_TRUE(Named("Things/Here")->IsActiveSelf()) << "only the distance along x counts";
  EXPECT_FALSE(Named("Things/Ahead")->IsActiveSelf());
  EXPECT_FALSE(Named("Things/Behind")->IsActiveSelf());

  // From x = 20, Here is 17 away and falls asleep, while Ahead is 5 away and wakes. From -5,
  // Behind is 7 away and wakes together with its child.
  Named("Camera")->SetPosition({20, 0});
  Step();
  EXPECT_FALSE(Named("Things/Here")->IsActiveSelf());
  EXPECT_TRUE(Named("Things/Ahead")->IsActiveSelf());
  Named("Camera")->SetPosition({-5, 0});
  Step();
  EXPECT_TRUE(Named("Things/Behind")->IsActiveSelf());
  EXPECT_TRUE(Named("Things/Behind/Spin")->IsActiveInHierarchy());
}

TEST_F(KitCamera, ThingsWithAMarginWakeAsFarBeyondTheSideOfTheScreenAsItSays) {
  // With a margin of 1 the limit is 12.1 on the wide screen and 9.9 on the narrower one, so a
  // thing at 11.5 is awake only on the first.
  OpenScene(R"(
  - {name: Camera, tag: MainCamera, Camera: {size: 5}}
  - name: Things
    Game.AwakeNearCamera: {margin: 1}
    children:
      - {name: Wide, at: [11.5, 0]})");
  struct Case {
    Vec2 screen;
    bool awake;
  };
  // At 20:9 the side of the view is 11.1 units out, at 16:9 8.9.
  for (const auto& [screen, awake] : {Case{{1600, 720}, true}, Case{{1280, 720}, false}}) {
    Screen::SetSize(screen);
    Step();
    EXPECT_EQ(Named("Things/Wide")->IsActiveSelf(), awake) << screen.x;
  }
}

}  // namespace
