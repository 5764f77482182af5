/*
 * Lists the scenes or validates the content, each command inside a Session of its own. Check
 * gathers the registered checks, adds four more and runs them in order through Guarded. A check
 * returns nothing, so the command's result comes from the session's Finish().
 */
#include <set>

#include "engine/content/content_check.h"
#include "playtest/commands.h"
#include "playtest/sound_records.h"
#include "playtest/sounds_in_code.h"

namespace playtest {
namespace {

using namespace engine;

void CheckTemplates() {
  for (const ContentFile& file : Content().List("", Template::kSuffix)) {
    Guarded("Checking " + file.name, [&] {
      // One with a parameter that has no default may not stand alone; it is checked wherever it is used.
      const auto parameters = Data::ReadFile(file.path)["parameters"].Entries();
      const auto hasDefault = [](const Data::Entry& parameter) { return static_cast<bool>(parameter.value); };
      // With no parameters at all, all_of is true and the template is loaded; one parameter
      // without a default is enough to skip it.
      if (std::ranges::all_of(parameters, hasDefault)) Resources::Load<Template>(file.name);
    });
  }
}

void CheckScenes() {
  std::set<std::string> names;
  for (const ContentFile& file : Content().List("", ".scene.yaml")) {
    // Only the folder is dropped, so a/Map.scene.yaml and b/Map.scene.yaml count as the same name.
    // The second is logged, and the loop goes on.
    const std::string name = std::filesystem::path(file.name).filename();
    if (!names.insert(name).second) Log::Error("{}: there is another scene named '{}'", file.path.string(), name);
    Guarded("Checking " + name, [&] { Stage::Check(name); });
  }
}

}  // namespace

bool ListScenes(const Settings& settings) {
  Session session(settings);
  for (const std::string& name : Stage::SceneNames()) fmt::print("{}\n", name);
  return session.Finish();
}

bool Check(const Settings& settings) {
  Session session(settings);
  std::vector<ContentCheck> checks = App::GetRegistry().All<ContentCheck>();
  checks.push_back({"templates", CheckTemplates});
  checks.push_back({"scenes", CheckScenes});
  checks.push_back({"that the rendered sounds are up to date", CheckSoundRecords});
  checks.push_back({"the sounds that the code names", CheckSoundsInCode});
  for (const ContentCheck& check : checks) {
    fmt::print("Checking {}\n", check.what);
    // Flushed so that the heading is out before the check starts, even if the check then hangs or
    // crashes.
    std::fflush(stdout);
    Guarded("Checking " + check.what, check.run);
  }
  return session.Finish();
}

}  // namespace playtest
