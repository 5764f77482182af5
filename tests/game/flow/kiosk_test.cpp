/*
 * Runs the ticket kiosk from its last scene: the hint at the wheel, the spin, the prize and the
 * walk to the dressing room. A helper skips the story's start, and another steers the random draw
 * so that a chosen slot comes up. The slot reached is worked out from the disc's rotation at the
 * moment of the cheer, which checks the picture on the wheel and not just the number drawn. Spin
 * counts and won clothes are followed across restarts.
 */
#include <algorithm>
#include <set>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "game/flow/data_script.h"
#include "game/flow/kiosk/ticket_kiosk.h"
#include "game/game_test.h"
#include "game/kit/mini_game/tutorial_script.h"

namespace StartVideo {
namespace {

using namespace engine;
using Game::DataScript;
using testing::AnyOf;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

class KioskTest : public test::GameTest {
 protected:
  // The slot under the flapper when the disc stands at rotation 0, and so the offset for turning a
  // rotation into a slot.
  static constexpr int kChestSlot = 4;

  /// Opens the story, cuts to the kiosk, and plays until the wheel waits.
  void ReachWheel() {
    BootInto("StartVideo");
    // Ends the running tweens of the story's opening before jumping ahead, so that they can't
    // carry on into the kiosk scene.
    Tweens::All().Kill();
    Stage::FindFirst<TicketKiosk>()->Scene3_Config();
    ASSERT_TRUE(PlayUntil(IsHinting));
  }

  /// Spins, and answers the slot that is under the flapper when the girl cheers.
  int Spin() {
    TapOn("Wheel");
    // An EXPECT, since an ASSERT can't be used in a function that returns a value. On a timeout
    // the slot is still computed, from wherever the disc then is.
    EXPECT_TRUE(PlayUntil([this] { return Heard("ep-vk-29") > 0; }, 11.2f));
    // Each of the eight slots takes 45 degrees. A rotation of 135 gives 3, plus 4 is slot 7; a
    // rotation of 180 gives 4 + 4 = 8, which wraps to slot 0.
    return (static_cast<int>(std::lround(Named("Disc")->LocalRotation() / 45)) + kChestSlot) % 8;
  }

  /// Sets the chance so that the wheel's next draw is that slot.
  static void Rig(int slot) {
    // Saves the generator before each draw and puts back the state that led to the wanted slot, so
    // the next draw repeats it. The slot must be one that can be drawn: for 0, 3 or 5, which the
    // last test expects not to come up, the loop would not end.
    RandomSource before;
    do before = Random();
    while (RouletteScript::DrawSlot() != slot);
    Random() = before;
  }

  /// Spins to that slot, whatever else draws on chance meanwhile.
  void SpinTo(int slot) {
    TapOn("Wheel");
    const int spins = DataScript::Instance()->roulCount;
    // Rigs the chance anew before every frame, because other draws in between would use up the
    // prepared one. The loop ends when the spin count rises, or after 4 seconds when it can't, as
    // on a spin beyond the third.
    for (float waited = 0; waited < 4 && DataScript::Instance()->roulCount == spins; waited += kFrame) {
      Rig(slot);
      Step();
    }
    // Taps a wheel that is already turning, which has no effect, so this call just waits for the
    // cheer and reads the slot.
    ASSERT_EQ(Spin(), slot);
  }

  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    options.size = screen;
  }

  static bool IsHinting() { return Game::TutorialScript::Instance()->IsShown(); }
  int Heard(const std::string& sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }

  Vec2 screen{1280, 720};
};

TEST_F(KioskTest, TheWheelsCloseUpShowsTheCashierWholeOrNotAtAll) {
  for (const Vec2& shape :
       {Vec2(1024, 768), Vec2(1280, 800), Vec2(1920, 1080), Vec2(2160, 1080), Vec2(2220, 1080), Vec2(2400, 1080)}) {
    screen = shape;
    ReachWheel();
    const Rect view = Camera::Main()->View();
    const Rect cashier = Named("Booth/Cashier")->Get<Renderer>()->Bounds();
    // Both corners inside the view mean that the whole figure is. The one outcome that fails is a
    // cashier cut by the edge of the screen.
    const bool whole = view.Contains(cashier.min) && view.Contains(cashier.max);
    EXPECT_TRUE(whole || !view.Overlaps(cashier)) << screen.x << "x" << screen.y;
  }
}

TEST_F(KioskTest, TheFatherPaysAndTheHintRepeatsUntilTheSpin) {
  ReachWheel();
  // Naming fx-15 twice demands two separate plays, since each listed sound must match its own
  // entry in the log.
  EXPECT_THAT(sounds, IsSupersetOf({"dv-11", "fx-15", "fx-15", "n-50"}));
  EXPECT_FALSE(Named("Skip")->IsActiveSelf());
  EXPECT_TRUE(DataScript::Instance()->mapAfterCutScene);
  EXPECT_EQ(Named("Gold/Count")->Get<Text>()->GetText(), "10");
  EXPECT_LT(Named("Gold")->Position().x, Named("Silver")->Position().x);  // in the map's order

  Play(7.2f);
  EXPECT_EQ(Heard("n-50"), 2);
  Play(3);
  EXPECT_FALSE(IsHinting());

  TapOn("Wheel");
  Play(0.5f);
  TapOn("Wheel");  // does not stop it early
  Play(2.2f);
  // By now 2.7 seconds have passed since the first tap and the spin is not yet counted. Five
  // seconds later it counts once, although the wheel was tapped twice.
  EXPECT_EQ(DataScript::Instance()->roulCount, 0);
  Play(5);
  EXPECT_EQ(DataScript::Instance()->roulCount, 1);
  EXPECT_EQ(Heard("n-50"), 2);
  EXPECT_FALSE(IsHinting());
}

TEST_F(KioskTest, TheToyUnderTheFlapperIsWonAndTheFamilyWalksIn) {
  ReachWheel();
  // A set drops duplicates, so two toys with the same picture would leave fewer than four.
  std::set<std::string> pictures;
  for (const char* slot : {"Slot1", "Slot2", "Slot6", "Slot7"}) {
    pictures.insert(Named(slot)->GetInChildren<SpriteRenderer>()->GetPicture()->Name());
  }
  EXPECT_EQ(pictures.size(), 4);

  SpinTo(7);
  const Ref<Object> toy = Named("Shop")->Child(0);
  EXPECT_EQ(toy->Name(), "Slot7");
  // The won toy must stand straight above the axle, where the flapper is: hardly any sideways
  // offset and more than 1 unit up.
  const Vec2 fromAxle = toy->Find("image")->Position() - Named("Wheel")->Position();
  EXPECT_NEAR(fromAxle.x, 0, 0.1f);
  EXPECT_GT(fromAxle.y, 1);
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying("fx-2"));

  // The narrator names the prize after the girl's cheer, not over it.
  const auto gift = Contains(AnyOf("n-52", "n-53", "n-54"));
  EXPECT_THAT(sounds, Not(gift));
  ASSERT_TRUE(PlayUntil([&] { return testing::Matches(gift)(sounds); }, 2));
  EXPECT_FALSE(QEL::AudioController::IsSoundPlaying("ep-vk-29"));

  // Takes off the cheer's length, which has roughly been played already, so the check falls about
  // 9.3 seconds after the cheer began. The scene must not be changing before then.
  Play(9.3f - QEL::AudioController::GetSoundLength("ep-vk-29"));
  EXPECT_FALSE(QEL::SceneManagement::SceneLoaderBase::IsLoadingLevel());
  EXPECT_TRUE(Arrives("DressUp"));
}

TEST_F(KioskTest, SpinsAndClothesOutliveARestartAndOnlyThreeSpinsCount) {
  ReachWheel();
  SpinTo(kChestSlot);
  // Read while the chest is still open. The picture's short name doubles as the name under which
  // the item is unlocked.
  const std::string shown(Named("ItemBack/Item")->Get<SpriteRenderer>()->GetPicture()->ShortName());
  EXPECT_TRUE(PlayUntil([] { return !Named("Chest")->IsActiveSelf(); }, 5));
  EXPECT_EQ(Heard("tadam6"), 1);

  // The first spin stored 1. Each round boots again, checks the stored count and spins: 1 becomes
  // 2, 2 becomes 3, and the spin at 3 leaves it at 3.
  for (const int stored : {1, 2, 3, 3}) {
    ReachWheel();
    EXPECT_EQ(DataScript::Instance()->roulCount, stored);
    EXPECT_TRUE(DataScript::Instance()->CheckUnlockItems(shown));
    Spin();
  }
}

TEST_F(KioskTest, EveryItemHasAPictureAndAChestWithNothingNewStillLeadsOn) {
  ReachWheel();
  // A hundred drops also serve to use up the new items, which the comparison of the owned list
  // below depends on.
  for (int i = 0; i < 100; ++i) {
    const std::string item = DataScript::Instance()->DropRandomItem();
    EXPECT_TRUE(DressBox::LoadDressImage(item)) << item;
  }
  const std::string owned = Preferences::GetString(DataScript::ITEMS_DATA);

  SpinTo(kChestSlot);
  EXPECT_EQ(Preferences::GetString(DataScript::ITEMS_DATA), owned);
  Play(9);
  EXPECT_TRUE(Arrives("DressUp"));
}

TEST_F(KioskTest, EachPrizeComesOneTimeInFiveAndTicketsNever) {
  // The border between slots 0 and 1 lies between these two values, and the top value, 100, still
  // falls in the last slot.
  EXPECT_EQ(RouletteScript::SlotAt(10.05f), 0);
  EXPECT_EQ(RouletteScript::SlotAt(10.06f), 1);
  EXPECT_EQ(RouletteScript::SlotAt(100), 7);

  std::array<int, 8> drawn{};
  for (int i = 0; i < 10000; ++i) ++drawn[RouletteScript::DrawSlot()];
  for (const int ticket : {0, 3, 5}) EXPECT_EQ(drawn[ticket], 0);
  // A fifth of 10000 draws is 2000, with a standard deviation of 40. The margin of 150 is nearly
  // four of those, so chance alone seldom breaks it.
  for (const int prize : {1, 2, 4, 6, 7}) EXPECT_NEAR(drawn[prize], 2000, 150);
}

}  // namespace
}  // namespace StartVideo
