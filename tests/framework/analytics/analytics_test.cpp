/*
 * Checks how analytics messages are split into fields, which events reach the listeners, and that
 * listeners can come and go while several threads log. StartOn() sets the platform, restarts the
 * game and adds a listener that writes every event into `heard` as one line of text, which the
 * tests then compare.
 */
#include <thread>

#include "engine/services/engine_analytics.h"
#include "engine/services/service.h"
#include "framework/analytics/analytics_manager.h"
#include "framework/core/core_test.h"

namespace QEL {
namespace {

using namespace engine;
using namespace testing;

class AnalyticsTest : public test::CoreTest {
 protected:
  void StartOn(Platform device) {
    platform = device;
    Restart();
    WriteScenes({"Boot"});
    GetApp().Start("Boot");
    AnalyticsManager::OnLogEvent().Add({kForever, [this](const std::string& name, const AnalyticsFields& fields) {
                                          heard.push_back(name + " " + ToText(fields));
                                        }});
  }

  std::vector<std::string> heard;
};

TEST_F(AnalyticsTest, ReadsFieldsFromAMessage) {
  // Whole and decimal numbers are recognised and spaces around a value are cut, and what follows a
  // second colon is dropped. A negative number, one with two points and 4294967296, which is 2^32
  // and too large for 32 bits, stay text. A piece with a single part, such as "x:", becomes the
  // value of "message", and empty pieces vanish.
  const std::pair<const char*, AnalyticsFields> cases[] = {
      {"level:3;time: 12.5 ;name:abc:more", {{"level", 3}, {"time", 12.5f}, {"name", "abc"}}},
      {"a:-5;b:.5;c:1.2.3;d:4294967296;e: ",
       {{"a", "-5"}, {"b", 0.5f}, {"c", "1.2.3"}, {"d", "4294967296"}, {"e", ""}}},
      {";:;x:", {{"message", "x"}}},
  };
  for (const auto& [message, fields] : cases) EXPECT_EQ(ParseAnalyticsFields(message), fields) << message;
  EXPECT_THROW(ParseAnalyticsFields("a:1;a:2"), std::invalid_argument);
}

TEST_F(AnalyticsTest, OnlyWellNamedEventsOnAPhoneReachTheSinks) {
  // `heard` is not cleared between the two runs, so an event let through on the desktop would
  // appear as an extra line in the check below.
  StartOn(Platform::Desktop);
  AnalyticsManager::LogStartApplication();
  StartOn(Platform::Android);
  // 0 and 41 lie just outside the allowed 1 to 40 characters, and 40 is the longest name that
  // passes.
  for (const int length : {0, 40, 41}) AnalyticsManager::Log(std::string(length, 'e'), "level", 3);
  EXPECT_THAT(heard, ElementsAre(std::string(40, 'e') + " level:3"));
  EXPECT_TRUE(TookError("can be 1..40 characters long!"));
}

TEST_F(AnalyticsTest, ReportsScreensWithTheirModeUnlessRewrittenAway) {
  struct Recorder : EngineAnalytics {
    std::vector<AnalyticsParameter> last;
    void CustomEvent(const std::string&, const std::vector<AnalyticsParameter>& given) override { last = given; }
  };
  StartOn(Platform::Ios);
  EXPECT_TRUE(Service<EngineAnalytics>().limitUserTracking);
  const Recorder& recorder = ReplaceService<EngineAnalytics, Recorder>();
  AnalyticsManager::SetGameMode(3);
  // The name comes by reference, so a listener can change it, and an empty name cancels the
  // report. "None" is left out without any help from this listener.
  AnalyticsManager::OnScreenViewLog().Add([](std::string& name, std::string_view scene) {
    if (scene == "Secret") name.clear();
  });
  for (const char* scene : {"None", "Garden", "Secret"}) OpenScene("[]", scene);
  EXPECT_THAT(heard, ElementsAre("LogScreen message:Garden_3"));
  // Secret is opened last, so finding Garden's values here proves that the cancelled report did
  // not reach this service either.
  EXPECT_THAT(recorder.last, ElementsAre(AnalyticsParameter{"screen", "Garden_3"}));
}

TEST_F(AnalyticsTest, SeveralThreadsSubscribeAndLogWithoutLosingASink) {
  constexpr int kWriters = 4;
  constexpr int kRounds = 300;
  platform = Platform::Android;
  // StartOn() is not used, because its listener appends to a plain vector, which several threads
  // must not do at once.
  Restart();
  WriteScenes({"Boot"});
  GetApp().Start("Boot");

  std::atomic<int> kept = 0;
  const auto write = [&] {
    for (int round = 0; round < kRounds; ++round) {
      const Callback<const std::string&, const AnalyticsFields&> passing{kForever, [&] { kept += 0; }};
      AnalyticsManager::OnLogEvent().Add(passing);
      AnalyticsManager::Log("Busy");
      AnalyticsManager::OnLogEvent().Remove(passing);
    }
    // Each run of `write` leaves exactly one lasting listener behind, while the passing ones have
    // all been removed again.
    AnalyticsManager::OnLogEvent().Add({kForever, [&] { ++kept; }});
  };
  {
    // The threads are joined when this block ends, so no writer is still running when the count is
    // set back to 0. The lasting listeners may have counted "Busy" events before that; the one
    // "Last" event must then reach 4 + 1 = 5 of them, as the test's own thread writes too.
    std::vector<std::jthread> writers;
    writers.reserve(kWriters);
    for (int i = 0; i < kWriters; ++i) writers.emplace_back(write);
    write();
  }
  kept = 0;
  AnalyticsManager::Log("Last");
  EXPECT_EQ(kept, kWriters + 1);
}

}  // namespace
}  // namespace QEL
