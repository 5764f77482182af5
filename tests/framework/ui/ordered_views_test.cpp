/*
 * Checks which views the ordered stack tells to show or hide as others come, go or move. The first
 * tests add a View that records these calls, so a string such as "+-+" is its history in order.
 * The later ones reach the same stack through scene objects and external links, and read the
 * outcome from which objects are active.
 */
#include "framework/ui/ordered_views.h"

#include "framework/analytics/ads_interop.h"
#include "framework/core/core_test.h"
#include "framework/store/link_components.h"

namespace QEL {
namespace {

using namespace engine;
using namespace OrderedViewsManager;
using OrderedViewsTest = test::CoreTest;

/// Notes what it is told: '+' to show, '-' to hide.
struct View final : Owner, IOrderedView {
  std::string told;
  bool fails = false;

  void OnVisibilityChanged(bool visible) override {
    if (fails) throw std::runtime_error("broken view");
    told += visible ? '+' : '-';
  }
};

// Adding first again without a number leaves it at 5 and tells it nothing, so the next order is 5
// + 1 = 6. top takes 6 and covers both views at 5; its removal brings both back but sends top no
// '-'.
TEST_F(OrderedViewsTest, OnlyTheTopOrderIsVisible) {
  View first, twin, low, top;
  AddView(first, 5);
  AddView(twin, 5);
  AddView(low, 3);
  AddView(first);
  EXPECT_EQ(GetNextOrder(), 6);
  AddView(top);
  RemoveView(top);
  AddView(low, 7);
  EXPECT_EQ(first.told, "+-+-");
  EXPECT_EQ(twin.told, "+-+-");
  EXPECT_EQ(low.told, "-+");
  EXPECT_EQ(top.told, "+");
}

TEST_F(OrderedViewsTest, AnAdHidesAllEvenThoseAddedUnderIt) {
  View early, late;
  AddView(early);
  AdsInterop::SetFullscreenAdVisible(true);
  AddView(late);
  EXPECT_FALSE(IsVisibilityAny());
  AdsInterop::SetFullscreenAdVisible(false);
  // The end of the ad uncovers just the top order, so early stays hidden under late.
  EXPECT_EQ(early.told, "+-");
  EXPECT_EQ(late.told, "-+");
}

TEST_F(OrderedViewsTest, LostAndFailingViewsGiveWay) {
  View bottom, failing, top;
  auto lost = std::make_unique<View>();
  for (View* view : {&bottom, &failing, lost.get(), &top}) AddView(view);
  // Destroyed without RemoveView, so the stack itself has to pass over it. The removal of top then
  // reaches failing, whose exception is logged and which leaves too, and at last bottom, alone at
  // order 1.
  lost.reset();
  failing.fails = true;
  RemoveView(top);
  EXPECT_TRUE(TookError("broken view"));
  EXPECT_EQ(bottom.told, "+-+");
  EXPECT_EQ(GetNextOrder(), 2);
}

TEST_F(OrderedViewsTest, ASceneObjectComesBackAndLeavesWhenSwitchedOff) {
  OpenScene("[{name: Link, QEL.OrderedSceneObject: 2}, {name: Under, QEL.OrderedSceneObject: 1}]");
  EXPECT_FALSE(Named("Under")->IsActiveSelf());
  View popUp;
  AddView(popUp);
  EXPECT_FALSE(Named("Link")->IsActiveSelf());
  RemoveView(popUp);
  EXPECT_TRUE(Named("Link")->IsActiveSelf());

  AddView(popUp);
  // Switched on by hand while covered, so the next telling changes nothing. The switch-off after
  // it must still count as leaving the stack, not as a hiding by it.
  Named("Link")->SetActive(true);
  RemoveView(popUp);  // tells it to be what it already is
  Named("Link")->SetActive(false);
  EXPECT_TRUE(Named("Under")->IsActiveSelf());
}

/// With the links out of the game, which the store's module brings.
class LinkViewsTest : public test::CoreTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    CoreTest::Configure(options, registry);
    registry.Components<ExternalLinkComponent>();
  }
};

TEST_F(LinkViewsTest, ALinkOutRunsItsSceneActionsAsItIsCoveredAndUncovered) {
  OpenScene(R"([
    {name: Promo, QEL.ExternalLinkComponent: {OnExternalLinkHide: Badge.SetActive(false),
                                              OnExternalLinkShow: Badge.SetActive(true)}},
    {name: Store, QEL.ExternalLinkComponent: {is_static: true, OnExternalLinkHide: Sign.SetActive(false),
                                              OnExternalLinkShow: Sign.SetActive(true)}},
    {name: Badge}, {name: Sign}])");
  // The static link sits under the other, which came above the top.
  EXPECT_TRUE(Named("Badge")->IsActiveSelf());
  // Sign starts active, so finding it off proves that the covered link ran its hide action.
  EXPECT_FALSE(Named("Sign")->IsActiveSelf());
  EXPECT_TRUE(Named("Store")->Get<ExternalLinkComponent>()->IsStatic());

  View popUp;
  AddView(popUp);
  EXPECT_FALSE(Named("Badge")->IsActiveSelf());
  EXPECT_TRUE(Named("Promo")->IsActiveSelf()) << "the link's own object stays; only its actions run";
  RemoveView(popUp);
  EXPECT_TRUE(Named("Badge")->IsActiveSelf());

  Named("Promo")->SetActive(false);
  EXPECT_TRUE(Named("Sign")->IsActiveSelf()) << "a switched-off link leaves the stack";
  Named("Store")->Get<ExternalLinkComponent>()->Show(false);
  EXPECT_FALSE(Named("Sign")->IsActiveSelf());
}

}  // namespace
}  // namespace QEL
