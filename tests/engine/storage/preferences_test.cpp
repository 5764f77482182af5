/*
 * Checks that preferences survive restarts, damaged files, failing writes and a process killed in
 * the middle of a save. Most tests set values, restart the app and read them back, and some tamper
 * with the save or its folder in between. The last one runs a live app to see where it keeps its
 * save and that a headless app does not read it.
 */
#include "engine/storage/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "engine/core/trace.h"
#include "engine/storage/folders.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using namespace engine::Preferences;
namespace fs = std::filesystem;

class PreferencesTest : public test::AppTest {
 protected:
  fs::path SavePath(const std::string& suffix = "") const { return Folder() / "data" / ("preferences" + suffix); }
};

TEST_F(PreferencesTest, AnyKeyAndValueOutlivesTheApp) {
  // %41 would come back as A if it were taken for a percent escape. The loop adds every byte
  // value, zero included.
  std::string everyByte = "sha256 %41";
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  // Among these are the smallest and the largest finite magnitude. They are compared exactly after
  // the restart, so the saved form may not round.
  const float floats[] = {0.1f, -1e-45f, 3.4028235e38f, kInfinity};
  SetString(everyByte, everyByte);
  SetString("", "");
  SetInt("Stars", INT_MIN);
  SetInt("stars", 3);
  SetInt("gone", 1);
  DeleteKey("gone");
  for (const float number : floats) SetFloat(std::to_string(number), number);

  Restart();

  EXPECT_EQ(GetString(everyByte), everyByte);
  EXPECT_EQ(GetString("", "absent"), "");
  EXPECT_EQ(GetInt("Stars"), INT_MIN);
  EXPECT_EQ(GetInt("stars"), 3);
  EXPECT_EQ(GetFloat("stars", 7), 7) << "another type gives the fallback";
  EXPECT_FALSE(HasKey("gone"));
  for (const float number : floats) EXPECT_EQ(GetFloat(std::to_string(number)), number);

  DeleteAll();
  Restart();
  EXPECT_FALSE(HasKey("stars"));
}

TEST_F(PreferencesTest, OnlyChangesAreTraced) {
  std::vector<TraceEntry::Value> traced;
  const Owner listener;
  OnTrace().Add({listener, [&](const TraceEntry& entry) { traced.push_back(entry.value); }});
  SetInt("Spins", 1);
  SetInt("Spins", 1);
  SetString("Spins", "two");
  DeleteKey("Spins");
  DeleteKey("Spins");
  // Setting an equal value and deleting an absent key add nothing; a deletion is traced as an
  // empty value.
  EXPECT_EQ(traced, (std::vector<TraceEntry::Value>{1, "two", {}}));
}

TEST_F(PreferencesTest, AnUnreadableSaveIsKeptAndTheLastGoodOneUsed) {
  SetInt("Stars", 2);
  App::SetPaused(true);  // going into the background saves
  const std::string good = ReadWholeFile(SavePath());
  std::string altered = good;
  altered[good.find('2')] = '9';

  int number = 0;
  for (const std::string& damaged : {altered, good.substr(0, good.size() / 2), std::string()}) {
    Restart();
    // The damage goes in after the restart and before the first read, so that GetInt is what meets
    // it.
    std::ofstream(SavePath()) << damaged;
    EXPECT_EQ(GetInt("Stars"), 2);
    SetInt("Round", ++number);
    Save();
    EXPECT_EQ(ReadWholeFile(SavePath(".unreadable-" + std::to_string(number))), damaged);
  }
  // Later rounds take new numbers and must not overwrite the first file put aside.
  EXPECT_EQ(ReadWholeFile(SavePath(".unreadable-1")), altered);
}

TEST_F(PreferencesTest, AFullDiskLosesNothingAndTheNextSaveTriesAgain) {
  SetInt("Stars", 1);
  Save();
  const std::string before = ReadWholeFile(SavePath());

  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // A file can now grow to 16 bytes at most. Lowering just the soft limit allows raising it again
  // afterwards.
  const rlimit full{16, usual.rlim_max};
  // Passing the limit raises SIGXFSZ, which ends the process by default; with the signal ignored,
  // the write fails with an error instead.
  const auto usualHandler = std::signal(SIGXFSZ, SIG_IGN);
  SetInt("Stars", 2);
  setrlimit(RLIMIT_FSIZE, &full);
  Save();
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, usualHandler);

  EXPECT_TRUE(TookError("cannot write " + SavePath().string()));
  EXPECT_EQ(ReadWholeFile(SavePath()), before);
  EXPECT_FALSE(fs::exists(SavePath(".tmp")));
  // The new value is still in memory, and the restart must save it now that there is room.
  Restart();
  EXPECT_EQ(GetInt("Stars"), 2);
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenIsLoggedAndPlayGoesOn) {
  std::ofstream(Folder() / "data") << "a file in the folder's place stops even root";
  SetInt("Stars", 1);
  Save();
  EXPECT_EQ(GetInt("Stars"), 1);
  Restart();
  EXPECT_TRUE(TookError("cannot write"));
}

TEST_F(PreferencesTest, AProcessKilledInMidSaveLeavesAWholeSave) {
  // The text follows from the round, so a save that mixes two rounds is noticed; its size makes a
  // write easier to catch midway.
  const auto filling = [](int round) { return std::string(100'000, static_cast<char>('a' + round % 26)); };
  const auto saveNextRound = [&] {
    SetInt("Round", GetInt("Round") + 1);
    SetString("Filling", filling(GetInt("Round")));
    Save();
  };
  saveNextRound();

  // A kill that leaves the temporary file behind came in the middle of a write.
  int caughtWriting = 0;
  for (int attempt = 0; attempt < 200 && caughtWriting < 5; ++attempt) {
    fs::remove(SavePath(".tmp"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child saves round after round until it is killed.
    while (child == 0) saveNextRound();  // NOLINT(bugprone-infinite-loop)
    for (int look = 0; look < 1'000'000 && !fs::exists(SavePath(".tmp")); ++look) std::this_thread::yield();
    kill(child, SIGKILL);
    // Waiting ensures that the child is gone before its files are examined.
    waitpid(child, nullptr, 0);
    caughtWriting += fs::exists(SavePath(".tmp"));

    const int before = GetInt("Round");
    Restart();
    // The child began at the parent's round and counted up, so the save may not lie behind it.
    ASSERT_GE(GetInt("Round"), before);
    ASSERT_TRUE(GetString("Filling") == filling(GetInt("Round")));
    ASSERT_FALSE(fs::exists(SavePath(".unreadable-1")));
  }
  // Without a single kill during a write, the test would have proved nothing.
  EXPECT_GT(caughtWriting, 0);
}

TEST(LivePreferencesTest, SavesOffTheFrameEndWithTheNewestUnderTheUsersDataFolder) {
  const fs::path home = fs::path(testing::TempDir()) / ("nombo-home-" + std::to_string(getpid()));
  // Set before the App exists, so that its data folder lands in a directory of this process alone.
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  {
    const App app({.mode = RunMode::Live}, {});
    EXPECT_EQ(Folders::Data(), home / "nombo");
    // No frame ends between these saves; the newest must be on disk once the app is gone.
    for (int count = 1; count <= 200; ++count) {
      SetInt("Count", count);
      Save();
    }
  }
  for (const auto& [mode, count] : {std::pair(RunMode::Live, 200), std::pair(RunMode::Headless, 0)}) {
    const App app({.mode = mode}, {});
    EXPECT_EQ(GetInt("Count"), count) << "only a live app meets the user's save";
  }
  unsetenv("XDG_DATA_HOME");
  fs::remove_all(home);
}

}  // namespace
