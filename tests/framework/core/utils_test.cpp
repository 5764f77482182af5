/*
 * Exercises the small shared helpers: events, identifiers, stored times, text conversion, the
 * scratch table, random choices and fades. Most tests call static functions directly and look at
 * the result, while those that depend on time move the game clock with Play. Preferences and the
 * global random source are state shared with the helpers, so tests set them first and check what
 * is left afterwards.
 */
#include "framework/core/utils.h"

#include <set>

#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/storage/preferences.h"
#include "framework/core/buffer_manager.h"
#include "framework/core/core_test.h"
#include "framework/core/random_list.h"
#include "framework/core/safe_event.h"
#include "framework/core/scene_utils.h"
#include "framework/core/weighted_random.h"

namespace QEL {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using UtilsTest = test::CoreTest;

TEST_F(UtilsTest, ASafeEventHoldsEachOnceAndDropsTheOneThatFails) {
  std::string calls;
  SafeEvent<char> event;
  const Callback<char> note{kForever, [&](char mark) { calls += mark; }};
  // The throwing callback is dropped after its first failure, so the later calls log nothing more.
  event.Add([] { throw std::logic_error("once"); });
  event.Add(note);
  // Adding the same callback again has no effect; otherwise the first Invoke would already append
  // "aa".
  event.Add(note);
  event.Invoke('a');
  EXPECT_TRUE(TookError("SafeEvent logic_error - once"));
  // This callback adds note while the event is being cleared. That addition must survive the
  // clearing, which is why one callback remains to append the "c".
  event.Add({kForever, [&] { event.Add(note); }});
  event.InvokeAndClear('b');
  EXPECT_EQ(event.Count(), 1);
  event.Invoke('c');
  EXPECT_EQ(calls, "abc");
}

TEST_F(UtilsTest, EveryNewIdentifierIsItsOwnWhateverTheSeedAndLeavesTheGameDrawsAlone) {
  std::set<std::string> made;
  for (int i = 0; i < 3; ++i) {
    Preferences::DeleteKey("UID");
    Random() = RandomSource(7);
    // Reads the next draw from a copy, so the global source does not advance. If GetUID drew from
    // that source, the comparison below would see a later value.
    const float next = RandomSource(Random()).Value();
    made.insert(Utils::GetUID());
    EXPECT_EQ(Random().Value(), next);
  }
  EXPECT_EQ(made.size(), 3u);
}

TEST_F(UtilsTest, StoredTimesAndTheIdentifierOutliveTheRun) {
  EXPECT_TRUE(Utils::HasTimePassed("seen", 1));
  Utils::SetCurrentTimeToPref("seen");
  const std::string uid = Utils::GetUID();
  EXPECT_THAT(uid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  Restart();
  Random().Value();
  EXPECT_EQ(Utils::GetUID(), uid);
  EXPECT_EQ(Preferences::GetString("seen"), "-8584502428854775808");
  Play(3.5f);
  EXPECT_TRUE(Utils::HasTimePassed("seen", 2s));
  // After 3.5 seconds the two seconds have passed, but a bare 1 counts in a longer unit and has
  // not.
  EXPECT_FALSE(Utils::HasTimePassed("seen", 1));
  // A stored value that is malformed, negative or too large for 64 bits cannot be used, and the
  // third argument becomes the answer.
  for (const char* junk : {"12x", "-1", "99999999999999999999"}) {
    Preferences::SetString("seen", junk);
    EXPECT_TRUE(Utils::HasTimePassed("seen", 1, true) && !Utils::HasTimePassed("seen", 1, false)) << junk;
  }
}

TEST_F(UtilsTest, Texts) {
  EXPECT_EQ(Utils::Md5Sum("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // The complete numeric entity drops out, while the named one and the unterminated one stay as
  // written.
  EXPECT_EQ(Utils::UnencodeHtml("a&#39;b&amp;c&#1"), "ab&amp;c&#1");
  EXPECT_EQ(Utils::ConvertToString(std::vector{5, 6}), "Length = 2\n0:\t5\n1:\t6\n");
  EXPECT_EQ(Utils::ConvertToString(std::map<std::string, int>{{"a", 1}}), "Length = 1\na:\t1\n");
}

TEST_F(UtilsTest, TheScratchTableAnswersOnlyForTheTypeItHolds) {
  BufferManager::SetVar("score", 3);
  BufferManager::SetVar("score", 4);
  BufferManager::SetVar("name", std::string("Orvik"));
  EXPECT_EQ(BufferManager::GetVar<int>("score"), 4);
  EXPECT_EQ(BufferManager::GetVar<std::string>("name"), "Orvik");
  EXPECT_EQ(BufferManager::GetVar<float>("score"), 0) << "an int is not a float";
  EXPECT_EQ(BufferManager::GetVar<float>("score", 1.5f), 1.5f);
  BufferManager::RemoveVar("score");
  BufferManager::RemoveVar("never set");
  EXPECT_EQ(BufferManager::GetVar<int>("score", -1), -1);
  EXPECT_EQ(BufferManager::GetVar<std::string>("name"), "Orvik");
}

TEST_F(UtilsTest, TheGameAlwaysAnswersAsBuiltWithNoEditorToAsk) {
  platform = Platform::Ios;
  Restart();
  // Both answers are compile-time constants, so a change to either stops the build instead of
  // failing a run.
  static_assert(!Utils::isEditor() && Utility::EditorBridge::isPlaying());
  bool ran = false;
  EXPECT_FALSE(Utility::EditorBridge::DelayCallIfNotPlaying({kForever, [&] { ran = true; }}));
  Play(0.1f);
  EXPECT_FALSE(ran) << "the caller runs it its own way";
  EXPECT_TRUE(Utility::EditorBridge::GetBoolEditorPrefs("anything", true));
  EXPECT_EQ(Utils::GetTargetPlatform(), Platform::Ios);
  EXPECT_EQ(Utils::GetApplicationBundle(Platform::Android), Device::AppIdentifier());
}

TEST_F(UtilsTest, RandomChoices) {
  EXPECT_THROW(Utils::GetRandomElement(std::vector<int>()), std::invalid_argument);
  const Ref<Object> parent = Object::Create("Parent");
  Object::Create("Bare", parent);
  const auto group = Object::Create("Grouped", parent)->Add<CanvasGroup>();

  std::array<int, 3> drawn{};
  for (int i = 0; i < 1000; ++i) {
    // The weights add up to 4, so 1000 draws should give about 250, 250 and 500. The margin of 50
    // is more than three standard deviations for each.
    ++drawn.at(WeightedRandom::RandomW(std::array{1.f, 1.f, 2.f}));
    // The child named Bare has no CanvasGroup, so the selector must pass over it each time.
    ASSERT_EQ(Utils::GetRandomElement(*parent, [](Ref<Object> child) { return child->Get<CanvasGroup>(); }), group);
  }
  EXPECT_NEAR(drawn[0], 250, 50);
  EXPECT_NEAR(drawn[2], 500, 50);
  // A value above the last bound still gives the last index, 1, and not one past the end.
  EXPECT_EQ(WeightedRandom::BinarySearch(1, std::array{0.5f, 0.99f}), 1);

  Utility::RandomList<int> list = {1, 2, 3};
  // Three draws return each element once, and the second round shows that the list refills when it
  // is used up.
  for (int round = 0; round < 2; ++round) EXPECT_EQ(std::set({list.Get(), list.Get(), list.Get()}).size(), 3);
}

TEST_F(UtilsTest, AGroupFadesInRealTimeAndIsSwitchedOff) {
  const auto group = Object::Create("Group")->Add<CanvasGroup>();
  // With the time scale at zero, a fade that ran on game time would never move. After 0.5 of its 1
  // second the alpha is halfway, and once the fade is over the object is inactive.
  Time::SetScale(0);
  StartRoutine(kForever, Utils::FadeAction(group, 0, 1));
  Play(0.5f);
  EXPECT_NEAR(group->Alpha(), 0.5, 0.03);
  Play(0.6f);
  EXPECT_FALSE(group->GetObject().IsActiveSelf());
}

}  // namespace
}  // namespace QEL
