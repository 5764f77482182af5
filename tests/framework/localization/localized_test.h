#pragma once

#include "engine/ui/hit_test.h"
#include "framework/core/core_test.h"
#include "framework/localization/languages.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/module.h"
#include "framework/scenes/scene_loader_base.h"
#include "framework/scenes/service_fade.h"

namespace test {

/// An app with languages and the game's own panels and text tables.
class LocalizedTest : public CoreTest {
 protected:
  void Configure(engine::AppOptions& options, engine::Registry& registry) override {
    CoreTest::Configure(options, registry);
    options.language = deviceLanguage;
    QEL::RegisterLocalization(registry);
  }

  /// Starts the app anew on its way to an empty first scene.
  void Launch() {
    WriteScenes({"InitScene", "First"});
    firstScene = "First";
    Restart();
    GetApp().Start("InitScene");
  }

  static bool HasArrived() { return engine::Stage::ActiveScene() == "First" && QEL::ServiceFade::Alpha() == 0; }

  /// The same, and plays until that scene is clear.
  void Boot() {
    Launch();
    ASSERT_TRUE(PlayUntil(&HasArrived, 10));
  }

  static std::string TextOf(std::string_view path) { return engine::ElementText(*Named(path)).value(); }
  static bool IsSeen(std::string_view path) { return static_cast<bool>(engine::Stage::Find(path)); }

  std::string deviceLanguage = "en";
};

}  // namespace test
