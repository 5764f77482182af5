/*
 * Checks the rating panel on small scenes written out in the test: a shaded background, stars to
 * touch and a button to confirm. Touching a star lights it and makes the button usable, and the
 * parts hear of it through the shared OnStarClicked event. That event outlives a scene, so the
 * tests count its listeners to see that a closed panel leaves none behind.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/core/core_test.h"
#include "framework/rateme/module.h"
#include "framework/rateme/rate_me_module.h"

namespace QEL::RateMePlugin {
namespace {

using namespace engine;

class RateMePanelTest : public test::CoreTest {
 protected:
  void Configure(AppOptions& options, Registry& registry) override {
    CoreTest::Configure(options, registry);
    RegisterRateMe(registry);
  }
};

TEST_F(RateMePanelTest, ItsBackgroundFadesInAndItsStarsLightFromTheLeft) {
  OpenScene(R"(
- name: Ui
  Canvas:
  children:
    - {name: Shade, RectTransform: Fill, Image: {color: "#12365c00"}}
    - name: Panel
      QEL.RateMePlugin.PanelScript: {background: Shade}
      children:
        - {name: Left, at: [-100, 0], RectTransform: {size: [100, 100]}, Image: {}, QEL.RateMePlugin.StarScript: {starImage: Left}}
        - {name: Right, at: [100, 0], RectTransform: {size: [100, 100]}, Image: {}, QEL.RateMePlugin.StarScript: {starImage: Right, positive: true}}
)");
  Play(0.5f);
  // The fade runs to 100 / 255, about 0.392, so 0.196 after half a second is halfway through a
  // fade of one second.
  EXPECT_NEAR(Named("Ui/Shade")->Get<Image>()->GetColor().a, 0.196f, 0.02f);
  Play(1);
  EXPECT_NEAR(Named("Ui/Shade")->Get<Image>()->GetColor().a, 100.f / 255, 1e-3f);

  TapOn("Ui/Panel/Left");
  EXPECT_EQ(Named("Ui/Panel/Left")->Get<Image>()->GetColor().a, 1);
  // The star to the right of the touched one keeps its dim alpha of 100 / 255.
  EXPECT_NEAR(Named("Ui/Panel/Right")->Get<Image>()->GetColor().a, 100.f / 255, 1e-3f);
}

TEST_F(RateMePanelTest, AShowingClosedWithoutAStarLeavesTheNextOneFresh) {
  // Other listeners may already be present, so the test compares with this count and not with
  // zero.
  const int before = RateMeModule::OnStarClicked().Count();
  const auto show = [this] {
    OpenScene(R"(
- name: Ui
  Canvas:
  children:
    - name: Panel
      QEL.RateMePlugin.PanelScript: {}
      children:
        - {name: Star, RectTransform: {size: [100, 100]}, Image: {}, QEL.RateMePlugin.StarScript: {starImage: Star, positive: true}}
        - {name: Rate, at: [0, -200], RectTransform: {size: [200, 80]}, Image: {}, Button: {}, QEL.RateMePlugin.RateButtonScript: {btn: Rate}}
)");
    Play(0.2f);
  };
  show();
  // One showing adds two listeners. If closing did not remove them, the second showing would bring
  // the count to before + 4.
  EXPECT_EQ(RateMeModule::OnStarClicked().Count(), before + 2);
  Named("Ui/Panel")->SetActive(false);
  EXPECT_EQ(RateMeModule::OnStarClicked().Count(), before) << "a closed panel hears no stars";

  show();
  EXPECT_FALSE(Named("Ui/Panel/Rate")->Get<Button>()->IsInteractable()) << "no star touched yet";
  TapOn("Ui/Panel/Star");
  EXPECT_TRUE(Named("Ui/Panel/Rate")->Get<Button>()->IsInteractable());
  EXPECT_EQ(RateMeModule::OnStarClicked().Count(), before + 2) << "only the showing on screen listens";
}

}  // namespace
}  // namespace QEL::RateMePlugin
