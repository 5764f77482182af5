#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "engine/content/built_in_content.h"
#include "engine/storage/preferences.h"
#include "framework/audio/audio_controller_base.h"
#include "game/flow/data_script.h"
#include "playtest/session.h"

// The game is killed at random moments while it saves, as a phone kills an app that it needs the memory of, and is then
// started again on what it left.

namespace {

using namespace engine;
using QEL::StreamGroup;
using QEL::Audio::AudioControllerBase;
namespace fs = std::filesystem;

constexpr int kKills = 200;
/// The longest a writer saves before it is killed; a round of saves takes about a millisecond.
constexpr int kLongestLifeMicroseconds = 20'000;
constexpr std::string_view kNote = "KillTestNote";

playtest::Settings SettingsFor(const fs::path& folder) {
  return {.app = {.content = BuiltInContent(), .dataFolder = folder}};
}

/// What the game holds after the saves of a round: a setting, the data store's values and a text.
struct Round {
  int number = 0;

  float Volume() const { return static_cast<float>(number % 97) / 96; }
  float CameraX() const { return static_cast<float>(number); }
  std::string Note() const { return std::string(static_cast<size_t>(number % 50), 'x') + std::to_string(number); }
};

/// The child: boots the game, then saves round after round through the game's own setters, and tells each round
/// that was saved whole on the pipe. It never ends by itself.
[[noreturn]] void SaveForever(const fs::path& folder, int told) {
  playtest::Session session(SettingsFor(folder));
  session.Boot();
  session.Step();
  const Ref<Game::DataScript> data = Game::DataScript::Ensure();
  for (Round round{1};; ++round.number) {
    AudioControllerBase::SetMusicVolume(round.Volume(), true);
    data->SetMapCameraPositionX(round.CameraX());
    Game::DataScript::Save(Game::DataScript::ROUL_COUNT, round.number);
    Preferences::SetString(kNote, round.Note());
    Preferences::Save();
    if (write(told, &round.number, sizeof round.number) != sizeof round.number) _exit(2);
  }
}

/// The last round that the child told of, waiting for the first.
int LastTold(int pipe) {
  int last = 0;
  for (int number = 0; read(pipe, &number, sizeof number) == sizeof number;) last = number;
  return last;
}

TEST(SavesUnderKills, AKilledSaveKeepsEveryValueOfTheLastRoundOrTheOneAfterAndTheGameStartsWithIt) {
  const fs::path folder = fs::path(testing::TempDir()) / ("nombo-kills-" + std::to_string(getpid()));
  fs::remove_all(folder);
  std::mt19937 chance(std::random_device{}());
  std::uniform_int_distribution<int> life(0, kLongestLifeMicroseconds);
  int lastSeen = 0;
  int caughtWriting = 0;

  for (int round = 1; round <= kKills; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ends[0]);
      SaveForever(folder, ends[1]);
    }
    close(ends[1]);
    int first = 0;
    ASSERT_EQ(read(ends[0], &first, sizeof first), sizeof first) << "the writer died before its first save";
    std::this_thread::sleep_for(std::chrono::microseconds(life(chance)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, with " << WEXITSTATUS(status);
    const int told = std::max(first, LastTold(ends[0]));
    close(ends[0]);
    caughtWriting += fs::exists(folder / "preferences.tmp") || fs::exists(folder / "preferences.spare.tmp");

    SCOPED_TRACE(testing::Message() << "kill " << round << " after round " << told);
    playtest::Session session(SettingsFor(folder));
    session.BootIntoScene();
    const int saved = Preferences::GetInt(Game::DataScript::ROUL_COUNT);
    ASSERT_TRUE(saved == told || saved == told + 1) << "the count is " << saved;
    // Each value was saved on its own, so each may be of the round after the last one told of.
    const auto isOfThoseRounds = [&](const auto& value, auto of) {
      return value == of(Round{told}) || value == of(Round{told + 1});
    };
    EXPECT_TRUE(
        isOfThoseRounds(QEL::Audio::Common::GetGroupVolume(StreamGroup::MUSIC), [](Round r) { return r.Volume(); }));
    EXPECT_TRUE(isOfThoseRounds(Game::DataScript::Ensure()->MapCameraPositionX(), [](Round r) { return r.CameraX(); }));
    EXPECT_TRUE(isOfThoseRounds(Preferences::GetString(kNote), [](Round r) { return r.Note(); }));
    ASSERT_TRUE(session.Finish()) << "the game logged an error on starting with the save";
    for (const auto& file : fs::directory_iterator(folder)) {
      ASSERT_EQ(file.path().filename().string().find("unreadable"), std::string::npos) << file.path();
    }
    lastSeen = saved;
  }
  EXPECT_GT(lastSeen, 0);
  EXPECT_GT(caughtWriting, 0) << "no kill came in the middle of a write";
  RecordProperty("kills in the middle of a write", caughtWriting);
  fs::remove_all(folder);
}

}  // namespace
