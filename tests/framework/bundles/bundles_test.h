#pragma once

#include "engine/content/content_files.h"
#include "engine/storage/folders.h"
#include "framework/bundles/bundles_manager.h"
#include "framework/bundles/module.h"
#include "framework/core/core_test.h"
#include "framework/localization/module.h"
#include "framework/scenes/scene_loader_base.h"
#include "support/fake_services.h"
#include "support/sound_recorder.h"
#include "support/tls_server.h"

namespace test {

/// An app with bundle storage on, and a real server for it.
class BundlesTest : public CoreTest {
 protected:
  void Configure(engine::AppOptions& options, engine::Registry& registry) override {
    CoreTest::Configure(options, registry);
    options.language = language;
    QEL::RegisterLocalization(registry);
    QEL::RegisterBundles(registry);
    registry.Add(server.Client());
  }

  /// Makes a new app on the same cache, with these settings for the bundles and these more for the project.
  void SwitchOn(std::string_view bundles = "{}", std::string_view project = "") {
    WriteContent("AssetBundlesSettings.yaml", bundles);
    WriteContent("ProjectSettings.yaml",
                 fmt::format("first_scene_name: First\ntransition_duration: 0.1\nasset_bundle_storage_enabled: true\n"
                             "global_bundle_storage_path: {}\n{}",
                             server.Url(), project));
    WriteScenes({"First"});
    Restart();
  }

  /// Switches on, and plays from the boot scene until the first scene is clear.
  void Boot(std::string_view bundles = "{}", std::string_view project = "") {
    SwitchOn(bundles, project);
    ASSERT_TRUE(GetApp().Start("InitScene"));
    Arrive("First");
  }

  void Await(const std::function<bool()>& condition) {
    ASSERT_TRUE(StepWithNetwork([this] { Step(); }, condition));
  }
  void Arrive(const std::string& scene) {
    Await([&] { return engine::Stage::ActiveScene() == scene && !QEL::SceneLoaderBase::IsLoadingLevel(); });
  }

  /// A bundle of one clip, by whose length a test can tell it from others.
  static std::string BundleOf(const std::string& clip, float seconds = 0.1f) {
    return QEL::AssetBundles::PackBundle({{clip + ".opus", ToneClip(400, seconds)}});
  }

  /// Serves these bundles to a desktop, with their main manifest.
  void Publish(engine::ZipFiles bundles) {
    using namespace QEL::AssetBundles;
    bundles["DesktopBundles"] = PackBundle({{kManifestFile, WriteChecksums(bundles)}});
    for (const auto& [name, archive] : bundles) server.Serve("/DesktopBundles/" + name, Reply{.body = archive});
  }

  /// The file names that the server was asked for since the last call.
  std::vector<std::string> TakeRequests() {
    std::vector<std::string> names;
    for (const auto requests = server.Requests(); _taken < requests.size(); ++_taken) {
      names.push_back(QEL::AssetBundles::AssetBundle::NameAt(requests[_taken].path));
    }
    return names;
  }

  static std::vector<std::filesystem::path> CachedFiles() {
    std::vector<std::filesystem::path> files;
    std::error_code missing;
    for (const auto& each : std::filesystem::recursive_directory_iterator(engine::Folders::Cache(), missing)) {
      if (each.is_regular_file()) files.push_back(each.path());
    }
    return files;
  }

  static FakeMachine& GoOffline() {
    auto& machine = engine::ReplaceService<engine::Machine, FakeMachine>();
    machine.reachability = engine::Reachability::NotReachable;
    return machine;
  }

  TlsServer server;
  /// The device's; it takes effect with the next app.
  std::string language = "en";

 private:
  size_t _taken = 0;
};

}  // namespace test
