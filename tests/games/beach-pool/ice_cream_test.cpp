/*
 * Plays the ice-cream stand with simulated taps on its tubs and checks the scoops on the cone, the
 * progress bar, the sounds and the finish. The fixture boots the scene and waits for the first
 * guest, so a test body starts with an order to read. Ordered colours are read from the scene,
 * turned into tub positions and tapped one after another; a test then waits for the next guest
 * before it reads a new order. A correct cone adds a third to the bar, which is how sales are
 * counted.
 */
#include "game/game_test.h"
#include "game/kit/ambience/people_managers.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/mini_game/tutorial_script.h"
#include "games/beach-pool/ice-cream/ice_creame_controller.h"
#include "games/beach-pool/ice-cream/module.h"
#include "playtest/sight.h"

namespace {

using namespace engine;
using namespace GameIceCreame;
using test::IsNear;

// Scoop plays this long after a tap, because a tap made while another scoop is pending or flying
// is ignored.
constexpr float kLongerThanAFlight = 0.8f;

class IceCreamStand : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    GameIceCreame::Register(registry);
  }

  void SetUp() override {
    GameTest::SetUp();
    BootInto("IceCreamScene");
    AwaitOrder();
  }

  static IceCreameController& Stand() { return *IceCreameController::Instance(); }
  static IceCreame& Cone() { return *Named("Cone")->Get<IceCreame>(); }
  static Color Ordered(int slot) { return Named("Order")->Get<IceCreame>()->GetColorAt(slot); }
  static Vec2 TubOf(Color flavour) { return Stand().GetPositionIceCreamBoxes(flavour)->Position(); }
  static float BarFill() { return Named("ProgressBar/Fill")->Get<Image>()->FillAmount(); }
  static bool IsFinished() { return Game::FinishController::Instance()->IsFinishing(); }

  // Throws instead of asserting, since a GoogleTest ASSERT can stand only in a function that
  // returns void.
  static Color NotOrdered() {
    for (const auto& tub : Named("Tubs")->GetAllInChildren<IceCreamBox>()) {
      if (Named("Order")->Get<IceCreame>()->IndexOf(tub->GetColor()) == IceCreame::kNoSlot) return tub->GetColor();
    }
    throw std::logic_error("every flavour was ordered");
  }

  static int ScoopsOnCone() {
    int count = 0;
    // A slot counts as filled only when its colour's alpha is exactly 1.
    for (int slot = 0; slot < Cone().SlotCount(); ++slot) count += Cone().GetColorAt(slot).a == 1;
    return count;
  }

  // A timeout leaves this helper but not the test that called it; in SetUp, a fatal failure keeps
  // the test body from running.
  void AwaitOrder() {
    ASSERT_TRUE(PlayUntil([] { return Stand().IsGuestReady(); }));
  }

  void Scoop(const std::vector<Color>& flavours) {
    for (const Color flavour : flavours) {
      Tap(playtest::OnScreen(TubOf(flavour)));
      Play(kLongerThanAFlight);
    }
  }

  // All three colours are read before the first tap, so the taps cannot mix two orders.
  void Serve() { Scoop({Ordered(0), Ordered(1), Ordered(2)}); }
  int TimesHeard(const std::string& sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }
};

TEST_F(IceCreamStand, TheFirstConeIsGuidedAndOtherTubsAreRefusedWithoutNagging) {
  const auto finger = Game::TutorialScript::Instance();
  // Two refused taps close together give one n-66. After the 3 seconds played below, Ordered(0) is
  // refused again because the finger has moved on to Ordered(1), and the count becomes two.
  Scoop({Ordered(1), NotOrdered()});
  EXPECT_EQ(ScoopsOnCone(), 0);
  EXPECT_EQ(TimesHeard("n-66"), 1);
  EXPECT_THAT(finger->Finger().Position(), IsNear(TubOf(Ordered(0))));

  Scoop({Ordered(0)});
  EXPECT_THAT(finger->Finger().Position(), IsNear(TubOf(Ordered(1))));
  Play(3);
  Scoop({Ordered(0), Ordered(1), Ordered(2)});
  EXPECT_EQ(TimesHeard("n-66"), 2);

  AwaitOrder();
  EXPECT_FALSE(finger->IsShown());
}

TEST_F(IceCreamStand, TheOrderedColoursPayInAnySequenceAndNothingElseDoes) {
  Serve();
  AwaitOrder();
  Scoop({Ordered(2), Ordered(0), Ordered(1)});
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(Cone().GetColorAt(slot), Ordered(slot));
  AwaitOrder();
  EXPECT_FLOAT_EQ(BarFill(), 2.f / 3);

  // The first Ordered(1) goes to its own slot 1; the second finds that taken and drops into slot
  // 0, so the cone is wrong and the bar stays at 2/3.
  Scoop({Ordered(1), Ordered(1), Ordered(2)});
  EXPECT_EQ(Cone().GetColorAt(0), Ordered(1)) << "a repeated colour takes the first free slot";
  AwaitOrder();
  Scoop({NotOrdered(), Ordered(1), Ordered(2)});
  AwaitOrder();
  EXPECT_FLOAT_EQ(BarFill(), 2.f / 3);
  EXPECT_EQ(TimesHeard("n-19_1"), 2);
}

TEST_F(IceCreamStand, ATapIsIgnoredWhileAnotherIsPendingOrFlying) {
  Serve();
  // The three gaps fill one cone: before is 0, 1, then 2. Pointer 0 stays pressed while pointer 1
  // taps a wrong tub, and only the first press may add a scoop.
  for (const int framesApart : {0, 3, 20}) {
    SCOPED_TRACE(framesApart);
    AwaitOrder();
    const int before = ScoopsOnCone();
    Feed::Press(0, playtest::OnScreen(TubOf(Ordered(before))));
    Step(framesApart);
    Tap(playtest::OnScreen(TubOf(NotOrdered())), 1);
    Release(0);
    Play(kLongerThanAFlight);
    EXPECT_EQ(ScoopsOnCone(), before + 1);
    EXPECT_EQ(Cone().GetColorAt(before), Ordered(before));
  }
  AwaitOrder();
  EXPECT_FLOAT_EQ(BarFill(), 2.f / 3);
}

TEST_F(IceCreamStand, TheConeLeavesInTheCustomersHandAndSomebodyElseFindsAFreshOne) {
  const auto customer = Named("Customer")->Get<IceCreameClient>();
  const std::string firstSkin = customer->Skin();
  const Vec2 place = Named("Cone")->Position();
  const Vec2 scale = Named("Cone")->Scale();

  Serve();
  // The bar starts to fill while the cone is in the customer's hand, so its position has to be
  // compared at this moment.
  ASSERT_TRUE(PlayUntil([] { return BarFill() > 0; }));
  EXPECT_THAT(Named("Cone")->Position(), IsNear(customer->Hand()->Position(), 0.2f));

  AwaitOrder();
  EXPECT_NE(customer->Skin(), firstSkin);
  EXPECT_EQ(Game::Ambience::ManagerPeople::Instance()->ExcludedSkin(), customer->Skin());
  EXPECT_THAT(Named("Cone")->Position(), IsNear(place));
  EXPECT_THAT(Named("Cone")->Scale(), IsNear(scale));
  EXPECT_EQ(ScoopsOnCone(), 0);
  EXPECT_FALSE(Named("Cone/Topping")->IsActiveSelf());
}

TEST_F(IceCreamStand, ThreeSalesEndTheGame) {
  Serve();
  for (int more = 0; more < 2; ++more) {
    AwaitOrder();
    Serve();
  }
  EXPECT_TRUE(PlayUntil(IsFinished, 20));
  EXPECT_EQ(TimesHeard("n-23"), 1);
}

TEST_F(IceCreamStand, TheClockLetsThePresentCustomerFinish) {
  // Two minutes pass with an unserved guest and no finish; the single sale after that ends the
  // game with the bar at 1/3.
  Play(120);
  EXPECT_FALSE(IsFinished());
  Serve();
  EXPECT_TRUE(PlayUntil(IsFinished, 20));
  EXPECT_FLOAT_EQ(BarFill(), 1.f / 3);
}

}  // namespace
