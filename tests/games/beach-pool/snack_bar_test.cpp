/*
 * Serves customers at the snack bar by dragging products to them, and checks their patience,
 * places, orders and the two ways the game ends: the tenth customer served or the clock. Most
 * tests run through the same chain: AwaitOrder plays until somebody can order, Serve carries the
 * open items over one by one, and ServeAndWait goes on until the bar has counted that customer.
 * The count is what opens further places and longer orders. The parameterized fixture at the end
 * repeats the set-up on several screen shapes to check that nothing needed is covered.
 */
#include "engine/render/camera.h"
#include "framework/scenes/scene_loader.h"
#include "game/game_test.h"
#include "game/kit/mini_game/coin_visualizer.h"
#include "game/kit/mini_game/finish_controller.h"
#include "game/kit/timing/wait_and_do.h"
#include "games/beach-pool/snack-bar/beach_controller.h"
#include "games/beach-pool/snack-bar/module.h"
#include "playtest/sight.h"

namespace {

using namespace engine;
using namespace BeachFeeding;

/// Longer than a walk in, a reaction and the coins' flight together.
constexpr float kLongerThanAVisit = 8;
/// How long a customer waits to be served, once the first has been.
constexpr float kPatience = 25;
// Carry plays this long after the drop, so that a refused product is back on its shelf before its
// position is read or it is dragged again.
constexpr float kLongerThanAFlightBack = 0.7f;

class SnackBar : public test::GameTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    GameTest::Configure(options, registry);
    BeachFeeding::Register(registry);
  }

  void SetUp() override {
    GameTest::SetUp();
    BootInto("BeachFeeding");
  }

  static BeachController& Bar() { return *BeachController::Instance(); }
  static bool IsFinished() { return Game::FinishController::Instance()->IsFinishing(); }
  static float BarFill() { return Named("ProgressBar/Fill")->Get<Image>()->FillAmount(); }
  // For tests that serve many customers: left running, the clock would end the game about a minute
  // in, before they reach the count they need.
  static void StopTheClock() { Named("Clock")->Get<Zorpinov::WaitAndDo>()->NotDo(); }

  // Leaves out customers who are walking in, rejoicing or leaving. The list is in the order
  // FindAll gives, so its front is simply one who can be served, not necessarily the one who has
  // waited longest.
  static std::vector<Ref<Customer>> Ordering() {
    std::vector<Ref<Customer>> ordering;
    for (const auto& customer : Stage::FindAll<Customer>()) {
      if (customer->CanTakeOrder()) ordering.push_back(customer);
    }
    return ordering;
  }

  /// The customer standing at that place in front of the bar; empty when it is free.
  static Ref<Customer> At(int point) { return Bar().OrderPoints().at(point).customer; }
  static bool IsBusy(int point) { return Bar().OrderPoints().at(point).isBusy; }

  // Throws when nothing matches, so a wrong product fails at the look-up and callers may
  // dereference the result.
  static Ref<Object> ProductOn(const ProductInfo& info) {
    for (const auto& product : Named("Counter/Goods")->GetAllInChildren<Product>()) {
      if (product->Compare(info)) return product->GetObject();
    }
    throw std::logic_error("the bar does not sell that");
  }

  // Goes by type and not by the exact product, so for a drink it returns something that is no
  // drink at all.
  static Ref<Object> OtherThan(const ProductInfo& info) {
    for (const auto& product : Named("Counter/Goods")->GetAllInChildren<Product>()) {
      if (product->Info().type != info.type) return product->GetObject();
    }
    throw std::logic_error("the bar sells only one kind");
  }

  // Waits for that many customers to be ready at the same moment. Tests call it before
  // Ordering().front(), which needs a list that is not empty.
  void AwaitOrder(int count = 1) {
    ASSERT_TRUE(PlayUntil([count] { return std::ssize(Ordering()) >= count; }, 30));
  }

  void Carry(const Object& product, const Customer& customer) {
    // The drop point lies 2 units above the customer's origin. World positions are turned into
    // screen points first, as the drag is a pointer's.
    Drag(playtest::OnScreen(product.Position()), playtest::OnScreen(customer.GetObject().Position() + Vec2(0, 2)),
         0.3f);
    Play(kLongerThanAFlightBack);
  }

  /// Hands over the first open item of the order.
  void HandOne(const Customer& customer) {
    for (const auto& item : customer.GetOrder().OrderProducts()) {
      // Completed items are passed over, so calling again moves on through the order: for a drink
      // and a snack, the first call brings the drink and the second the snack. With nothing left
      // open it does nothing.
      if (!item.isCompleted) return Carry(*ProductOn(item.product), customer);
    }
  }

  void Serve(const Customer& customer) {
    // The number of items is fixed before the first delivery, while HandOne looks up the next open
    // item afresh on each pass.
    const auto count = customer.GetOrder().OrderProducts().size();
    for (size_t i = 0; i < count; ++i) HandOne(customer);
  }

  void ServeAndWait() {
    AwaitOrder();
    // Read before serving, so the rise is noticed even if it comes while Serve is still playing.
    // The bar counts a customer some time after the last item is handed over, hence the wait.
    const int before = Bar().CountOfCustomers();
    Serve(*Ordering().front());
    ASSERT_TRUE(PlayUntil([before] { return Bar().CountOfCustomers() > before; }, 10));
  }

  // Counts over the whole record of sounds, so a test that cares about a later stretch has to
  // subtract what it heard before.
  int TimesHeard(const std::string& sound) const { return static_cast<int>(std::ranges::count(sounds, sound)); }
};

TEST_F(SnackBar, TheFirstCustomerWaitsForTheFirstProductWithAHintAndIsAlone) {
  AwaitOrder();
  const auto first = Ordering().front();
  ASSERT_EQ(first->GetOrder().OrderProducts().size(), 1u);
  const ProductInfo wanted = first->GetOrder().OrderProducts().front().product;
  EXPECT_TRUE(wanted == Bar().AvaliableProducts().front());
  EXPECT_EQ(At(0), first);
  EXPECT_EQ(TimesHeard("add_c"), 1);

  // Well past kPatience: a customer with the usual 25 s would have left by now.
  Play(40);
  EXPECT_TRUE(first->CanTakeOrder()) << "the first customer never loses patience";
  EXPECT_EQ(Ordering().size(), 1u) << "nobody else is called during the hint";
  EXPECT_TRUE(Named("Hint")->IsActiveSelf());
  EXPECT_GE(TimesHeard("bar-wave"), 5) << "it waves and hums between its idles";
  EXPECT_EQ(TimesHeard("bar-yummy"), 0) << "its words are kept for when it is served";

  const Ref<Object> wrong = OtherThan(wanted);
  // Noted before the drag, to have something to compare with once the product has flown back.
  const Vec2 shelf = wrong->Position();
  Carry(*wrong, *first);
  EXPECT_EQ(TimesHeard("fx-1"), 1);
  EXPECT_THAT(wrong->Position(), test::IsNear(shelf)) << "a refused product flies back";
  EXPECT_TRUE(first->CanTakeOrder());
  EXPECT_TRUE(Named("Hint")->IsActiveSelf());

  Carry(*ProductOn(wanted), *first);
  EXPECT_FALSE(Named("Hint")->IsActiveSelf());
  EXPECT_EQ(TimesHeard("fx-5"), 1);
  EXPECT_EQ(TimesHeard("StarsSound"), 1);
  EXPECT_FALSE(first->CanTakeOrder());
  EXPECT_EQ(Ordering().size(), 0u) << "no second customer before the first has finished its joy";
}

TEST_F(SnackBar, AHappyCustomerPaysAndFreesItsPlaceOnlyOnceItHasWalkedOff) {
  AwaitOrder();
  const auto first = Ordering().front();
  Serve(*first);
  ASSERT_TRUE(PlayUntil([] { return Bar().CountOfCustomers() == 1; }, 10));
  EXPECT_TRUE(Bar().IsTutorialComplete());
  // Being counted and freeing the place are two moments: the customer is already counted here but
  // still holds its place.
  EXPECT_TRUE(IsBusy(0));
  ASSERT_TRUE(PlayUntil([] { return BarFill() > 0; }, 5));
  // Ten customers fill the bar, so one of them is worth 1 / 10 = 0.1.
  EXPECT_FLOAT_EQ(BarFill(), 0.1f);

  // The freed place may be taken again at once, so a customer ready to order there ends the wait
  // too. It cannot be the first one, who has been served.
  ASSERT_TRUE(PlayUntil([] { return !IsBusy(0) || At(0) != nullptr && At(0)->CanTakeOrder(); }, 10));
  EXPECT_GT(std::abs(first->GetObject().Position().x), 12) << "it walked to a leave point first";
  const auto skeleton = first->GetObject().Find("Body")->Get<SkeletonAnimation>();
  EXPECT_EQ(skeleton->AttachmentIn("Mouth"), "SmileCloseMouthBig");
  // The same customer object is sent in again, so the smile from its last visit must be cleared on
  // the way in.
  first->WalkToOrderPoint(*Named("OffLeft"));
  EXPECT_NE(skeleton->AttachmentIn("Mouth"), "SmileCloseMouthBig") << "it comes back with its own face";
}

TEST_F(SnackBar, LaterCustomersComeInTurnAndLeaveSadWhenNobodyServesThem) {
  // Gets the first customer out of the way, as that one waits without end and would not show the
  // patience tested here.
  ServeAndWait();
  AwaitOrder();
  const auto second = Ordering().front();
  EXPECT_EQ(At(1), second) << "the second place opens with the first served, while the first walks off";
  EXPECT_FALSE(IsBusy(2));

  // Brackets the patience of 25 s: still ordering after 24 s, given up by 27 s.
  Play(kPatience - 1);
  EXPECT_TRUE(second->CanTakeOrder());
  ASSERT_TRUE(PlayUntil([&] { return !second->CanTakeOrder(); }, 3)) << "its patience is " << kPatience << " s";
  EXPECT_EQ(Bar().CountOfCustomers(), 1);
  EXPECT_GE(std::ranges::count_if(sounds, [](const auto& s) { return s.starts_with("bar-sigh"); }), 1);
  // The customer is on its way out but still holds its place, so the product can be dropped on it
  // and must come back uncounted.
  const Vec2 refused = Named("Counter/Goods/Lemonade/Carried")->Position();
  Carry(*Named("Counter/Goods/Lemonade/Carried"), *second);
  EXPECT_THAT(Named("Counter/Goods/Lemonade/Carried")->Position(), test::IsNear(refused));
  EXPECT_EQ(Bar().CountOfCustomers(), 1) << "a customer who is leaving takes nothing";
  EXPECT_TRUE(IsBusy(1));
  ASSERT_TRUE(PlayUntil([] { return !IsBusy(1) || At(1)->CanTakeOrder(); }, 10));
}

TEST_F(SnackBar, AChildWhoServesAtOnceIsNeverKeptWaitingForTheNext) {
  StopTheClock();
  ServeAndWait();
  const float start = Time::Now();
  float idleSince = start;
  float longestIdle = 0;
  // The time limit ends the loop even if customers stop coming; the count below then fails instead
  // of the test hanging.
  while (Bar().CountOfCustomers() < 7 && Time::Now() - start < 60) {
    if (const auto ordering = Ordering(); !ordering.empty()) {
      Serve(*ordering.front());
      // Idle time is measured from the end of the last serving, so it grows only while there is
      // nobody to serve.
      idleSince = Time::Now();
    } else {
      Play(0.1f);
      longestIdle = std::max(longestIdle, Time::Now() - idleSince);
    }
  }
  EXPECT_EQ(Bar().CountOfCustomers(), 7);
  // That is 4 s for each of the six, from which Carry alone takes 0.7 s after a drop.
  EXPECT_LE(Time::Now() - start, 24) << "six customers after the first are a moment's work each";
  EXPECT_LE(longestIdle, 5.f) << "while one customer is glad and walks off, another comes up";
}

TEST_F(SnackBar, MoreServedOpenMorePlacesInOrderAndThenOrdersOfADrinkAndASnack) {
  StopTheClock();
  ServeAndWait();
  // Two customers ordering at once show that the second place opened after a single one was
  // served.
  AwaitOrder(2);
  EXPECT_TRUE(IsBusy(0) && IsBusy(1));
  EXPECT_FALSE(IsBusy(2));

  while (Bar().CountOfCustomers() < 4) ServeAndWait();
  EXPECT_TRUE(PlayUntil([] { return IsBusy(2); }, 10)) << "the third place opens with the fourth served";
  // Those called before the fourth was served may still order one thing; wait for a fresh one.
  Ref<Customer> pair;
  ASSERT_TRUE(PlayUntil(
      [&] {
        for (const auto& customer : Ordering()) {
          if (customer->GetOrder().OrderProducts().size() == 2) pair = customer;
        }
        return pair != nullptr;
      },
      30));
  // Held by reference, because isCompleted is read again after each delivery below.
  const auto& items = pair->GetOrder().OrderProducts();
  EXPECT_EQ(items[0].product.type, Products::drink);
  EXPECT_EQ(items[1].product.type, Products::food);

  const int before = Bar().CountOfCustomers();
  Carry(*ProductOn(items[0].product), *pair);
  EXPECT_TRUE(items[0].isCompleted);
  // The drink's item is already ticked off, so a second one must neither complete the snack nor
  // finish the order.
  Carry(*ProductOn(items[0].product), *pair);
  EXPECT_FALSE(items[1].isCompleted) << "the same drink twice ticks off only one item";
  EXPECT_TRUE(pair->CanTakeOrder());
  // The ticks follow the order's items: left for the first, right for the second.
  EXPECT_TRUE(Named(pair->GetObject().Path() + "/Bubble/Drift/Left/Tick")->IsActiveSelf());
  EXPECT_FALSE(Named(pair->GetObject().Path() + "/Bubble/Drift/Right/Tick")->IsActiveSelf());

  Carry(*ProductOn(pair->GetOrder().OrderProducts()[1].product), *pair);
  EXPECT_FALSE(pair->CanTakeOrder());
  // Two items, yet one customer: the count goes up by exactly one.
  EXPECT_TRUE(PlayUntil([before] { return Bar().CountOfCustomers() == before + 1; }, 10));
}

TEST_F(SnackBar, TheTenthServedEndsTheGameAtOnceAndEverythingStops) {
  StopTheClock();
  while (Bar().CountOfCustomers() < 9) ServeAndWait();
  AwaitOrder();
  const auto last = Ordering().front();
  // Served without ServeAndWait, since the test needs this customer later to tell it from the
  // others.
  Serve(*last);
  ASSERT_TRUE(PlayUntil([] { return Bar().IsGameOver(); }, 10));
  EXPECT_EQ(Bar().CountOfCustomers(), 10);
  EXPECT_TRUE(IsFinished());
  EXPECT_FALSE(Named("Counter/Goods")->IsActiveSelf());
  for (const auto& customer : Stage::FindAll<Customer>()) {
    EXPECT_FALSE(customer->CanTakeOrder());
    // Nothing may be playing on the first animation track of the others. The last one served is
    // exempt.
    if (customer != last) EXPECT_EQ(customer->GetObject().Find("Body")->Get<SkeletonAnimation>()->Current(0), nullptr);
  }
  const int stars = TimesHeard("StarsSound");
  // A second ending must not bring up the panel again, so at most three further star sounds are
  // accepted during the 8 s that follow.
  Bar().GameOver();
  Play(kLongerThanAVisit);
  EXPECT_LE(TimesHeard("StarsSound"), stars + 3) << "the panel shows once";
}

TEST_F(SnackBar, TheClockEndsTheGameWithoutNarration) {
  AwaitOrder();
  // Nobody is served, so the clock has to run even while the first customer waits with its hint.
  // The end must fall between 55 and 61 s after the first order.
  Play(55);
  EXPECT_FALSE(IsFinished());
  Play(6);
  EXPECT_TRUE(IsFinished());
  EXPECT_TRUE(Bar().IsGameOver());
  EXPECT_FALSE(std::ranges::any_of(sounds, [](const auto& s) { return s.starts_with("n-"); }));
}

TEST_F(SnackBar, ASecondVisitPlaysWithTheNewScenesBarAndCoins) {
  AwaitOrder();
  TapOn("Home");
  ASSERT_TRUE(Arrives("Map"));
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::BeachFeeding);
  ASSERT_TRUE(Arrives("BeachFeeding"));
  // The controller and the coins are reached through Instance, which must now lead to the objects
  // of the newly loaded scene and not to those of the scene just left.
  ASSERT_NE(BeachController::Instance(), nullptr);
  EXPECT_EQ(BeachController::Instance()->GetObject().Path(), "Bar");
  EXPECT_NE(Game::CoinVisualizer::Instance(), nullptr);
  EXPECT_EQ(Bar().CountOfCustomers(), 0);
  ServeAndWait();
  // The fill moves only if the coins of this visit reach the bar of this visit.
  EXPECT_TRUE(PlayUntil([] { return BarFill() > 0; }, 5));
}

/// The bar as each shape of screen shows it.
class SnackBarOnScreen : public SnackBar, public testing::WithParamInterface<Vec2> {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    SnackBar::Configure(options, registry);
    // Set after the base has configured its options, so that the shape under test has the last
    // word.
    options.size = GetParam();
  }

  static Rect OnScreen(std::string_view path) { return *playtest::OwnScreenRect(*Named(path)); }
};

TEST_P(SnackBarOnScreen, NeitherTheKeepersNorTheBarNorACarriedProductHideWhatTheChildNeeds) {
  AwaitOrder();
  for (const char* keeper : {"Nombo", "Orvik"}) {
    const Rect body = Named(keeper)->Get<SkeletonAnimation>()->Bounds();
    for (const auto& product : Named("Counter/Goods")->GetAllInChildren<Product>()) {
      const Rect goods = product->GetObject().Parent()->Get<SpriteRenderer>()->Bounds();
      EXPECT_FALSE(body.Overlaps(goods)) << keeper << " crowds " << product->GetObject().Parent()->Name();
    }
  }
  // Screen points count from the bottom.
  const Rect awning = OnScreen("Awning");
  const Rect bar = OnScreen("Hud/ProgressBar");
  const Rect star = OnScreen("Hud/ProgressBar/Prize");
  EXPECT_LE(bar.max.y, awning.min.y);
  // The star is allowed to reach 2 above the awning's lower edge, the bar itself not at all.
  EXPECT_LE(star.max.y, awning.min.y + 2);
  const auto customer = Ordering().front();
  const Rect bubble = OnScreen(customer->GetObject().Path() + "/Bubble/Drift/Cloud");
  EXPECT_FALSE(bubble.Overlaps(bar) || bubble.Overlaps(star));

  // At each place a customer and its bubble stand clear of the boards and within the screen.
  const Rect view = Camera::Main()->View();
  const std::string at = fmt::format(" at {}x{}", GetParam().x, GetParam().y);
  // One customer is moved by hand from place to place, which spares serving enough others to open
  // them all. Play(0) stands between the move and the measuring so that no game time passes.
  Object& walker = customer->GetObject();
  const Vec2 home = walker.Position();
  for (const auto& place : Bar().OrderPoints()) {
    walker.SetPosition(place.point->Position());
    Play(0);
    const Rect body = walker.Find("Body")->Get<SkeletonAnimation>()->Bounds();
    const Rect cloud = walker.Find("Bubble/Drift/Cloud")->Get<SpriteRenderer>()->Bounds();
    EXPECT_TRUE(view.Contains(cloud.min) && view.Contains(cloud.max)) << place.point->Name() << "'s bubble" << at;
    for (const char* board : {"Counter/Menu", "Counter/Sign"}) {
      const Rect drawn = Named(board)->Get<SpriteRenderer>()->Bounds();
      EXPECT_FALSE(drawn.Overlaps(body) || drawn.Overlaps(cloud)) << board << " hides " << place.point->Name() << at;
    }
  }
  // Back to its own place, as the last part compares this customer's face with the product carried
  // to it.
  walker.SetPosition(home);
  // The keepers show all but their feet over the screen's edge.
  for (const char* keeper : {"Nombo", "Orvik"}) {
    const Rect body = Named(keeper)->Get<SkeletonAnimation>()->Bounds();
    // The share of the body above the lower edge: a keeper 10 units tall may have 1.5 below it, as
    // 8.5 / 10 = 0.85.
    EXPECT_GE((body.max.y - view.min.y) / body.Size().y, 0.85f) << keeper << " is cut" << at;
  }

  // Carried to where the hint leads, a product rides beside the finger and leaves the customer's face in view.
  const auto carried = Named("Counter/Goods/Lemonade/Carried");
  // Pressed and moved by hand instead of with Carry, because the product has to be measured while
  // it is still held.
  Press(playtest::OnScreen(carried->Position()));
  Play(0.1f);
  MoveTo(playtest::OnScreen(Named("Middle/Reach")->Position()));
  Play(0.1f);
  const auto head = customer->GetObject().Find("Body")->Get<SkeletonAnimation>()->BoneToWorld("head");
  const Rect product = carried->Get<SpriteRenderer>()->Bounds();
  // The two points are in the head bone's own space and the bone's transform takes them into the
  // world, so they follow the head however it is posed.
  for (const Vec2& point : {Vec2(0, 0.3f), Vec2(0, 0.8f)}) EXPECT_FALSE(product.Contains(head * point));
  Release();
}

// From 4:3 through 16:9 to 20:9, so that both a narrow and a very wide view are covered.
INSTANTIATE_TEST_SUITE_P(Shapes, SnackBarOnScreen, testing::Values(Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
