/*
 * Tests the game's store of progress: unlocked items, counters, the daily premium drop, and the
 * choice of music and praise. Most tests launch the app, act on the store and often launch again,
 * since what was saved must come back through Preferences. The clock can be moved between
 * launches, which stands in for days of waiting. The last tests look at the store as a scene
 * object, of which one instance stays in charge.
 */
#include "game/flow/data_script.h"

#include <set>

#include "engine/app.h"
#include "engine/core/strings.h"
#include "engine/registry.h"
#include "engine/storage/preferences.h"
#include "framework/ui/unlock_progress.h"
#include "game/game_test.h"

namespace Game {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::EndsWith;
using testing::Not;

class DataStore : public test::GameTest {
 protected:
  // The shift is set before the boot, so that the store already sees it when it starts. It
  // replaces an earlier shift and does not add to it, so Launch() goes back to the unshifted
  // clock.
  void Launch(std::chrono::seconds later = 0s) {
    timeShift = later;
    BootWith("[]");
  }
  static DataScript& Store() { return *DataScript::Instance(); }
};

TEST_F(DataStore, APremiumItemComesFirstAndThenEveryTwoDays) {
  Launch();
  EXPECT_THAT(Store().DropRandomItem(), EndsWith("6"));
  // The two days count from the drop, not from the launch, so the time already run is added. Of
  // the two launches below, the one a second short of 48 hours must still refuse.
  const auto dropped = std::chrono::seconds(static_cast<int>(Time::Now(Clock::Real)));
  EXPECT_THAT(Store().DropRandomItem(), Not(EndsWith("6")));

  Launch(48h + dropped - 1s);
  EXPECT_FALSE(DataScript::IsDaysPased());
  Launch(48h + dropped);
  EXPECT_THAT(Store().DropRandomItem(), EndsWith("6"));
}

TEST_F(DataStore, TheChestGivesEveryPieceOnceAndThenStillHasSomethingToShow) {
  Launch();
  std::set<std::string> given;
  for (int drop = 0; drop < 60; ++drop) given.insert(Store().DropRandomItem());
  EXPECT_EQ(given.size(), 60);

  // The first letter of an item names its owner, and case counts. An item with another letter
  // makes at() throw, which fails the test too.
  const std::map<char, std::string> folders{{'n', "Nombo"}, {'O', "Orvik"}, {'m', "Mother"}, {'d', "Father"}};
  for (const std::string& item : given) {
    EXPECT_TRUE(Resources::Find<Picture>("cast/CLOTH/" + folders.at(item[0]) + "/" + item)) << item;
  }

  // With all 60 pieces given, further drops return pieces already owned and must not write them to
  // the save again.
  const std::string stored = Preferences::GetString("UnlockedItems");
  EXPECT_TRUE(given.contains(Store().DropLockedItem()));
  EXPECT_TRUE(given.contains(Store().DropPremiumItem()));
  EXPECT_EQ(Preferences::GetString("UnlockedItems"), stored);
}

TEST_F(DataStore, StoredValuesSurviveARestart) {
  Launch();
  Store().SetCountShowRateMe(2);
  Store().SetMapCameraPositionX(-4.5f);
  Store().UnlockItem("dad-cap2");
  Store().UnlockItem("crown");
  EXPECT_TRUE(TookError("Item with name: crowndoes not exixst!"));
  Store().isCafeTutorial = true;

  Launch();
  EXPECT_EQ(Store().CountShowRateMe(), 2);
  EXPECT_EQ(Store().MapCameraPositionX(), -4.5f);
  // This flag lasts for one run only, unlike the count and the camera position.
  EXPECT_FALSE(Store().isCafeTutorial);
  Store().UnlockItem("nombo-Body3");
  EXPECT_EQ(Preferences::GetString("UnlockedItems"), "dad-cap2;nombo-Body3");
}

TEST_F(DataStore, UnlockingProgressOpensTheWholeChestOnce) {
  Launch();
  Store().UnlockItem("dad-cap2");
  for (const auto& entry : App::GetRegistry().All<QEL::QELSettings::ProgressUnlock>()) entry.unlock();

  // Has to outlive stored, whose views point into this string.
  const std::string text = Preferences::GetString("UnlockedItems");
  const std::vector<std::string_view> stored = Split(text, ';');
  EXPECT_EQ(stored.size(), 60);
  EXPECT_EQ(std::set<std::string_view>(stored.begin(), stored.end()).size(), stored.size()) << "no piece twice";
  // Unlocked beforehand, so it keeps its first place and is not added a second time by the
  // unlocking of the rest.
  EXPECT_EQ(stored.front(), "dad-cap2");
  EXPECT_TRUE(Store().CheckUnlockItems(Store().DropRandomItem()));
}

TEST_F(DataStore, NonsenseInTheSaveDoesNoHarm) {
  // Empty, a word, digits with a tail, a number too big for 64 bits, and the lowest 64-bit value,
  // whose distance from a present date would overflow.
  for (const char* date : {"", "tomorrow", "12x", "99999999999999999999", "-9223372036854775808"}) {
    Preferences::SetString("SaveDate", date);
    Preferences::SetInt("DaysPased", 7);
    // Empty names and the unknown crown must not cost the player dad-cap2, which stands after
    // them.
    Preferences::SetString("UnlockedItems", ";;crown;dad-cap2;");
    Preferences::SetInt("RoulCount", -5);
    Preferences::SetString("purchasedTickets", "many");
    Preferences::SetFloat("MapCameraPositionX", kInfinity);
    Launch();
    EXPECT_THAT(Preferences::GetString("SaveDate"), testing::StartsWith("638869608")) << date;
    EXPECT_TRUE(Store().CheckUnlockItems("dad-cap2"));
    EXPECT_TRUE(Store().CheckUnlockItems(Store().DropRandomItem()));
    EXPECT_EQ(Store().roulCount, 0);
    EXPECT_EQ(Store().goldTicketsCount, 3);
    EXPECT_EQ(Store().MapCameraPositionX(), 0);
  }
}

TEST_F(DataStore, TheFirstStoreOutlivesItsSceneAndAloneHearsTheSlowMotionKey) {
  BootWith("[{use: DataScript}]");
  // The scene brings a second store. If both heard the key, one press would take two steps and the
  // first scale would be 0.25 instead of 0.5.
  for (const float scale : {0.5f, 0.25f, 1.f}) {
    Strike(Key::T);
    EXPECT_EQ(Time::Scale(), scale);
  }
  WriteContent("Map.scene.yaml", "objects: []");
  BootWith("[]");
  const auto store = DataScript::Instance();
  store->PlayWinAction(QEL::Scenes::Map, 2);
  // Just short of the two seconds asked for, so the effects are still there; they go with the old
  // scene, while the store crosses into Map.
  Play(1.9f);
  EXPECT_TRUE(Stage::Find("WinEffects"));
  ASSERT_TRUE(Arrives("Map"));
  EXPECT_TRUE(store);
  EXPECT_FALSE(Stage::Find("WinEffects"));
}

TEST_F(DataStore, TunesLastHalfAMinuteAndNothingIsHeardTwiceInARow) {
  Launch();
  // The calls come at 0, 29 and 31 seconds. The second is within the half minute and changes
  // nothing, which leaves two tunes.
  for (const float wait : {29.f, 2.f, 0.1f}) {
    Store().ChangeBackgroundMusic();
    Play(wait);
  }
  ASSERT_EQ(sounds.size(), 2);
  EXPECT_NE(sounds[0], sounds[1]);

  std::set<std::string> heard;
  std::string last;
  for (int line = 0; line < 100; ++line) {
    const std::string praise = Store().GetRandomGoodSound();
    // exchange hands back the previous line while it stores the new one, so each draw is compared
    // with the one before.
    EXPECT_NE(praise, std::exchange(last, praise));
    heard.insert({praise, Store().GetRandomBadSound()});
  }
  EXPECT_EQ(heard.size(), 10);
}

TEST_F(DataStore, APoolOfOneRepeatsItself) {
  Launch();
  // The store that outlives its scenes has to go first, and the step lets it, or the one in the
  // next scene would give way to it.
  Destroy(Store().GetObject());
  Step();
  OpenScene(
      "[{use: DataScript, Game.DataScript: {music: GameBackground, goodSounds: uv-vk-3, timerForChangeMusic: 0}}]",
      "Lone");
  // With a single entry there is nothing else to pick, so the rule against repeats must yield and
  // the draw must still return.
  for (int draw = 0; draw < 3; ++draw) {
    Step();
    Store().ChangeBackgroundMusic();
    EXPECT_EQ(Store().GetRandomGoodSound(), "uv-vk-3");
  }
  EXPECT_THAT(sounds, testing::Contains("GameBackground"));
}

}  // namespace
}  // namespace Game
