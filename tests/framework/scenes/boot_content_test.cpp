/*
 * Plays the boot from "InitScene" to the scene "First" and checks which scene is active, and
 * whether the interface takes taps, at chosen moments. Extra content has to be written before
 * Boot, since Boot restarts and starts the app at once. After that a test moves the app on with
 * Step and Play.
 */
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "framework/core/core_test.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"
#include "support/film.h"

namespace QEL {
namespace {

using namespace engine;

/// Boots the game's own title picture and fade into an empty first scene.
class BootContentTest : public test::CoreTest {
 protected:
  void Boot() {
    WriteScenes({"First"});
    firstScene = "First";
    Restart();
    ASSERT_TRUE(GetApp().Start("InitScene"));
  }

  /// With NOMBO_SHOTS set to a folder, leaves a picture there in each shape of screen.
  static void Show(std::string_view name) {
    const char* folder = std::getenv("NOMBO_SHOTS");
    if (!folder) return;
    for (const float width : {960.f, 1600.f, 1280.f}) {
      Screen::SetSize({width, 720});
      Display::Screenshot(fmt::format("{}/{}-{}.png", folder, name, width));
    }
  }
};

TEST_F(BootContentTest, TheFadeSwallowsTapsUntilTheFirstSceneIsClear) {
  Boot();
  Step();
  Show("title");
  // With activation held back the curtain is still up after 1.5 seconds, so the tap check below
  // doesn't depend on how fast the scene opens.
  SceneLoaderBase::GetTransitionHandler()->AllowSceneActivation(false);
  Play(1.5f);
  Show("fade");
  EXPECT_TRUE(Input::IsInterfaceAt({5, 5}));
  SceneLoaderBase::GetTransitionHandler()->AllowSceneActivation();
  Play(1);
  EXPECT_EQ(Stage::ActiveScene(), "First");
  EXPECT_FALSE(Input::IsInterfaceAt({5, 5}));
}

TEST_F(BootContentTest, TheFirstSceneWaitsForTheSplashVideo) {
  WriteContent("ProjectSettings.yaml", "splash_video_path: intro");
  WriteContent("intro.ogv", test::Film(20, [](int, float, float) { return kWhite; }));
  Boot();
  // The two checks bracket the switch: not yet at 1.8 seconds, done by 2.8.
  Play(1.8f);
  EXPECT_EQ(Stage::ActiveScene(), "InitScene");
  Play(1);
  EXPECT_EQ(Stage::ActiveScene(), "First");
  EXPECT_FALSE(Stage::Find("SplashMovie"));
}

}  // namespace
}  // namespace QEL
