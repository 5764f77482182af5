#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app.h"
#include "engine/audio/sound_system.h"
#include "support/sound_recorder.h"

// OpenAL reads its settings once, so each of these runs in a process of its own.

namespace {

using namespace engine;
using namespace std::chrono_literals;

/// How many times the threads of this process have gone to sleep or been made to wait, all told.
long Wakes() {
  long wakes = 0;
  for (const auto& thread : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream status(thread.path() / "status");
    for (std::string line; std::getline(status, line);) {
      if (line.find("ctxt_switches:") != std::string::npos) wakes += std::stol(line.substr(line.find(':') + 1));
    }
  }
  return wakes;
}

long WakesOver(std::chrono::milliseconds time) {
  const long before = Wakes();
  std::this_thread::sleep_for(time);
  return Wakes() - before;
}

App LiveApp() {
  Registry registry;
  Register(registry);
  return App({.mode = RunMode::Live}, std::move(registry));
}

TEST(SpeakersTest, WithoutADeviceItSaysSoOnceAndKeepsTime) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto play = [] {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);  // so that it knows of no card
    const App app = LiveApp();
    for (int round = 0; round < 2; ++round) {
      const auto voice = Voice::Start(SoundClip::FromBytes("tone", test::ToneClip(400, 1)), 0, {});
      Global<SoundSystem>().Advance(0.99f);
      if (voice->HasEnded()) std::exit(1);
      Global<SoundSystem>().Advance(0.02f);
      if (!voice->HasEnded()) std::exit(1);
    }
    if (WakesOver(500ms) > 2) std::exit(2);  // and nothing is left to wake for
  };
  EXPECT_EXIT((play(), std::exit(0)), testing::ExitedWithCode(0), "^warning: There is no sound device[^\n]*\n$");
}

TEST(SpeakersTest, ADeviceRestsOnceNothingIsHeardAndWakesForTheNextSound) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto play = [] {
    setenv("ALSOFT_DRIVERS", "null", 1);  // a device that mixes in real time, as speakers do, for nobody to hear
    const App app = LiveApp();
    const auto tone = SoundClip::FromBytes("tone", test::ToneClip(400, 1));
    for (int round = 0; round < 2; ++round) {
      const auto voice = Voice::Start(tone, 0, {});
      Global<SoundSystem>().Advance(0);
      if (WakesOver(300ms) < 10) std::exit(10 + round);  // fed and mixed while it plays
      std::this_thread::sleep_for(2s);                   // its end, and the rest of the pause before the device rests
      if (WakesOver(1000ms) > 3) std::exit(20 + round);
    }
  };
  EXPECT_EXIT((play(), std::exit(0)), testing::ExitedWithCode(0), "^$");
}

}  // namespace
