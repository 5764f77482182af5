/*
 * Gives each test an app over a scratch folder that is made in the constructor and deleted in
 * TearDown. SetUp goes through Restart, which a test may call again to get a fresh app on the same
 * files. Frames run through Step, which Play and PlayUntil call with their own idea of when to
 * stop. Logged errors gather behind a mutex: TookError takes out the expected ones, and TearDown
 * fails the test on what is left.
 */
#include "support/app_test.h"

#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/content/built_in_content.h"

namespace test {

using namespace engine;

AppTest::AppTest()
    : _listener([this](LogLevel level, std::string_view text) {
        const std::scoped_lock lock(_errorsMutex);
        if (level == LogLevel::Error) _errors.emplace_back(text);
      }) {
  std::string folder = std::filesystem::temp_directory_path() / "nombo-test-XXXXXX";
  // mkdtemp replaces the X's in place, so the folder's real name can be read from the string only
  // after this call.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  _folder = folder;
}

void AppTest::SetUp() { Restart(); }

void AppTest::TearDown() {
  // The app goes first, so that it no longer uses the folder when that is deleted, and errors
  // logged as it shuts down still count.
  _app.reset();
  std::filesystem::remove_all(_folder);
  EXPECT_THAT(_errors, testing::IsEmpty()) << "errors were logged that the test did not expect";
}

void AppTest::Restart() {
  // The old app must end before the new one is made, or two would share one save.
  _app.reset();
  AppOptions options{.content = {_folder / "content"}, .dataFolder = _folder / "data"};
  for (const auto& folders : {FixtureContent(), BuiltInContent()}) {
    options.content.insert(options.content.end(), folders.begin(), folders.end());
  }
  Registry registry;
  Register(registry);
  Configure(options, registry);
  _app.emplace(std::move(options), std::move(registry));
}

void AppTest::WriteContent(const std::string& file, std::string_view text) const {
  const auto path = _folder / "content" / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

void AppTest::OpenScene(std::string_view objects, const std::string& name) {
  WriteContent(name + ".scene.yaml", "objects: " + std::string(objects));
  // Loading is driven here without running a frame, so the objects have not had their first frame
  // when this returns.
  const SceneOperation load = Stage::Load(name);
  while (!load.IsDone()) detail::AdvanceSceneOperations(true);
}

Ref<Object> AppTest::Named(std::string_view path) {
  if (const Ref<Object> object = Stage::Find(path, Search::All)) return object;
  throw std::runtime_error(fmt::format("there is no object '{}'", path));
}

void AppTest::Step(int frames) {
  while (frames-- > 0) _app->Frame(kFrame);
}

// Rounds because the division may land just under a whole number: 0.1 s is 6 frames, never 5.
void AppTest::Play(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrame))); }

bool AppTest::PlayUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame, so none runs if it already holds. The limit is
  // in real time, however much game time the frames cover.
  for (const Deadline limit(seconds, Clock::Real); !condition(); Step()) {
    if (limit.HasPassed()) return false;
  }
  return true;
}

testing::AssertionResult AppTest::TookError(std::string_view text) {
  const std::scoped_lock lock(_errorsMutex);
  // Takes out every match, so one call claims an error that was logged several times.
  if (std::erase_if(_errors, [text](const std::string& error) { return error.find(text) != std::string::npos; }) > 0) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "no error holds \"" << text
                                     << "\"; logged: " << testing::PrintToString(_errors);
}

}  // namespace test
