#pragma once

#include <functional>
#include <optional>

#include "engine/core/trace.h"
#include "engine/render/pixels.h"
#include "engine/services/local_ad_network.h"
#include "engine/services/service.h"
#include "framework/module.h"
#include "framework/scenes/scene_loader_base.h"
#include "game/module.h"
#include "support/app_test.h"

namespace test {

/// Matches a point within that distance of another.
inline auto IsNear(engine::Vec2 point, float distance = 0.01f) {
  const auto offBy = [point](engine::Vec2 other) { return glm::distance(point, other); };
  return testing::ResultOf(fmt::format("distance from ({}, {})", point.x, point.y), offBy, testing::Le(distance));
}

/// An app with the whole framework and the game's kit.
class GameTest : public AppTest {
 protected:
  void Configure(engine::AppOptions& options, engine::Registry& registry) override {
    options.scene = _firstScene;
    options.date += timeShift;
    if (screenSize) options.size = *screenSize;
    if (platform) options.platform = *platform;
    QEL::Register(registry);
    Game::Register(registry);
  }

  /// Starts the app anew as `--scene` does, and plays until the screen is clear.
  void BootInto(const std::string& scene) {
    _firstScene = scene;
    Restart();
    sounds.clear();
    engine::OnTrace().Add({engine::kForever, [this](const engine::TraceEntry& entry) {
                             if (entry.event == "sound") sounds.emplace_back(entry.name);
                           }});
    ASSERT_TRUE(GetApp().Start("InitScene"));
    ASSERT_TRUE(Arrives(scene));
  }

  /// Boots into the scene on a 4:3, a 16:9 and a 20:9 screen in turn, and checks it a second after each boot.
  void OnEveryShape(const std::string& scene, const std::function<void(engine::Vec2 shape)>& check) {
    for (const engine::Vec2& shape : {engine::Vec2(1024, 768), engine::Vec2(1280, 720), engine::Vec2(1600, 720)}) {
      screenSize = shape;
      BootInto(scene);
      Play(1);
      check(shape);
    }
  }

  /// The same, into a scene with these `objects`.
  void BootWith(const std::string& objects) {
    WriteContent("Test.scene.yaml", "objects: " + objects);
    BootInto("Test");
  }

  /// Gives the running app our own ad network with one banner picture. Its manager starts 5 seconds after the boot.
  void ShowBannersOfOurOwnNetwork() {
    const auto folder = Folder() / "ads";
    std::filesystem::create_directories(folder / "banner");
    engine::Pixels::Filled(64, 10, engine::Color::Hex(0xc828a0)).SavePng(folder / "banner" / "picture.png");
    engine::ReplaceService<engine::AdNetwork, engine::LocalAdNetwork>(
        engine::LocalAdNetwork::Options{.folder = folder});
  }

  /// Plays until a transition has ended in that scene, and answers whether one did.
  bool Arrives(std::string_view scene) {
    using QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel;
    return PlayUntil([&] { return engine::Stage::ActiveScene() == scene && !IsLoadingLevel(); }, 10);
  }

  /// Moves the date of the next start.
  std::chrono::seconds timeShift{0};
  /// The screen of the next start, when not the app's own.
  std::optional<engine::Vec2> screenSize;
  /// The kind of device of the next start, when not the app's own.
  std::optional<engine::Platform> platform;
  /// The name of each sound that has started since the boot.
  std::vector<std::string> sounds;

 private:
  std::string _firstScene;
};

}  // namespace test
