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
  EXPECT_TRUE(TookError("AudioClip [rateme]")) << "this app has no languages to voice it";
  EXPECT_NEAR(Named("Ui/Shade")->Get<Image>()->GetColor().a, 0.196f, 0.02f);
  Play(1);
  EXPECT_NEAR(Named("Ui/Shade")->Get<Image>()->GetColor().a, 100.f / 255, 1e-3f);

  TapOn("Ui/Panel/Left");
  EXPECT_EQ(Named("Ui/Panel/Left")->Get<Image>()->GetColor().a, 1);
  EXPECT_NEAR(Named("Ui/Panel/Right")->Get<Image>()->GetColor().a, 100.f / 255, 1e-3f);
}

}  // namespace
}  // namespace QEL::RateMePlugin
