#include <gtest/gtest.h>

#include "engine/app.h"
#include "engine/audio/sound_system.h"
#include "support/sound_recorder.h"

// OpenAL reads its settings once, so this runs in a process of its own.

namespace {

using namespace engine;

TEST(SpeakersTest, WithoutADeviceItSaysSoOnceAndKeepsTime) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto play = [] {
    setenv("ALSOFT_DRIVERS", "alsa", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);  // so that it knows of no card
    Registry registry;
    Register(registry);
    const App app({.mode = RunMode::Live}, std::move(registry));
    for (int round = 0; round < 2; ++round) {
      const auto voice = Voice::Start(SoundClip::FromBytes("tone", test::ToneClip(400, 1)), 0, {});
      Global<SoundSystem>().Advance(0.99f);
      if (voice->HasEnded()) std::exit(1);
      Global<SoundSystem>().Advance(0.02f);
      if (!voice->HasEnded()) std::exit(1);
    }
  };
  EXPECT_EXIT((play(), std::exit(0)), testing::ExitedWithCode(0), "^warning: There is no sound device[^\n]*\n$");
}

}  // namespace
