#include "framework/ui/ordered_views.h"

#include "framework/analytics/ads_interop.h"
#include "framework/core/core_test.h"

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
  EXPECT_EQ(early.told, "+-");
  EXPECT_EQ(late.told, "-+");
}

TEST_F(OrderedViewsTest, LostAndFailingViewsGiveWay) {
  View bottom, failing, top;
  auto lost = std::make_unique<View>();
  for (View* view : {&bottom, &failing, lost.get(), &top}) AddView(view);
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
  Named("Link")->SetActive(true);
  RemoveView(popUp);  // tells it to be what it already is
  Named("Link")->SetActive(false);
  EXPECT_TRUE(Named("Under")->IsActiveSelf());
}

}  // namespace
}  // namespace QEL
