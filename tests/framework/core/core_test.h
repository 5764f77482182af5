#pragma once

#include "framework/audio/module.h"
#include "framework/core/module.h"
#include "framework/ui/module.h"
#include "support/app_test.h"

namespace test {

/// An app with the core of the framework, the panels that it shows, and their clicks.
class CoreTest : public AppTest {
 protected:
  void Configure(engine::AppOptions& options, engine::Registry& registry) override {
    options.platform = platform;
    options.scene = firstScene;
    QEL::RegisterCore(registry);
    QEL::RegisterUi(registry);
    QEL::RegisterAudioCore(registry);
  }

  /// Writes scenes without objects.
  void WriteScenes(std::initializer_list<std::string> names) const {
    for (const std::string& name : names) WriteContent(name + ".scene.yaml", "objects: []");
  }

  // They take effect at the next `Restart`.
  engine::Platform platform = engine::Platform::Desktop;
  std::string firstScene;
};

}  // namespace test
