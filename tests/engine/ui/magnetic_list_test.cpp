/*
 * Drives a list of six buttons that always comes to rest with one element in the middle, by taps,
 * calls and swipes. The fixture collects the names that the list reports, so tests can compare
 * when a selection is made with when it is announced.
 */
#include "engine/ui/magnetic_list.h"

#include "engine/ui/button.h"
#include "interface_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class MagneticListTest : public test::InterfaceTest {
 protected:
  void OpenList(const std::string& fields) {
    std::string icons;
    for (int i = 0; i < 6; ++i) icons += fmt::format("{{name: I{}, Button: }},", i);
    OpenCanvas(
        {"{name: List, RectTransform: Fill, MagneticList: {spacing: 200, " + fields + "}, children: [" + icons + "]}"});
    list = The<MagneticList>("List");
    list->OnSelectionChange().Add({kForever, [this](Ref<Object> element) { reports.push_back(element->Name()); }});
  }
  void Rest() {
    ASSERT_TRUE(PlayUntil([this] { return list->IsAtRest(); }, 1.5f));
    Step();
  }

  Ref<MagneticList> list;
  std::vector<std::string> reports;
};

TEST_F(MagneticListTest, ATapCentresAnElementAndIsReportedAtRestEvenWithoutAChange) {
  OpenList("delayedSelectionChange: true");
  // This finger stays down throughout and must not hinder the taps of the other.
  Press({100, 100}, 1);
  Tap(Middle("I2"));
  EXPECT_EQ(list->SelectedIndex(), 2);
  EXPECT_THAT(reports, ElementsAre());
  Rest();
  EXPECT_EQ(Middle("I2"), Vec2(500, 500));
  Tap(Middle("I2"));
  // The second tap changes nothing and is still reported, immediately, since the list is at rest.
  EXPECT_THAT(reports, ElementsAre("I2", "I2"));

  The<Button>("I3")->SetInteractable(false);
  Tap(Middle("I3"));
  EXPECT_EQ(list->SelectedIndex(), 2);
}

TEST_F(MagneticListTest, AnEndlessCircleWrapsAndTakesTheShorterWay) {
  OpenList("endless: true, layout: Circular, radius: 1000");
  EXPECT_LT(Middle("I5").x, 500);
  EXPECT_NEAR(glm::distance(Middle("I5"), Vec2(500, -500)), 1000, 0.1f);
  // Seven steps back from 0 among six elements end at I5. Called within one frame, they make a
  // single report.
  for (int i = 0; i < 7; ++i) list->ScrollBack();
  Rest();
  EXPECT_EQ(Middle("I5"), Vec2(500, 500));
  list->ScrollTo(-1);
  Step(3);
  // I0 is the right-hand neighbour, 200 / 1000 = 0.2 radians away or about x = 699. Approaching
  // from there proves the short way round.
  EXPECT_THAT(Middle("I0").x, testing::AllOf(testing::Gt(500), testing::Lt(695)));
  EXPECT_THAT(reports, ElementsAre("I5", "I0"));
}

TEST_F(MagneticListTest, ASwipeClicksNothingAndEndsOnAnElement) {
  OpenList("selected: 1");
  The<Button>("I1")->OnClick().Add([] { FAIL() << "a swipe clicked"; });
  // Sixty pixels are less than half the spacing of 200, yet a swipe moves on by one.
  Drag({500, 500}, {440, 500}, 2);
  Rest();
  EXPECT_EQ(Middle("I2"), Vec2(500, 500));
  // Six hundred pixels are three places, from I2 to I5, and the speed cannot carry it past the
  // last element.
  Drag({800, 500}, {200, 500}, 0.1f);
  Rest();
  EXPECT_EQ(Middle("I5"), Vec2(500, 500));
}

}  // namespace
}  // namespace engine
