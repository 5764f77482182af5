#pragma once

#include "framework/core/core_test.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/service_fade.h"

namespace test {

/// An app in the scene "MainMenu", with a plain fade and a few more scenes to go to.
class TransitionTest : public CoreTest {
 protected:
  void SetUp() override {
    WriteScenes({"InitScene", "MainMenu", "Map", "RateMeScene", "WaterSlide"});
    WriteContent("FadeScreen.template.yaml", R"(
name: FadeScreen
RectTransform: Fill
Image: {color: "#2080e0"}
CanvasGroup: {alpha: 0}
QEL.ServiceFade:
children: [{name: Progress, active: false, Image: {}, QEL.LoadingIndicator: {}}]
)");
    CoreTest::SetUp();
    GetApp().Start("MainMenu");
  }

  /// Plays until no transition runs and the screen is clear.
  bool Settle() {
    return PlayUntil([] { return !QEL::SceneLoaderBase::IsLoadingLevel() && QEL::ServiceFade::Alpha() == 0; }, 10);
  }

  /// Goes to the scene, and answers where that ended.
  std::string Visit(const std::string& scene) {
    QEL::SceneLoaderBase::SwitchToScene(scene);
    return Settle() ? engine::Stage::ActiveScene() : "a transition that does not end";
  }
};

}  // namespace test
