#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/screen_test.h"

namespace engine {
namespace {

class CoverTest : public test::ScreenTest {
 protected:
  /// The same pixels as a picture that has no cover.
  static Asset<Picture> Uncovered(const Picture& picture) {
    const Vec2 page = picture.GetTexture()->Size();
    const Vec2 topLeft = glm::round(picture.ToTexture({0, 1}) * page);
    return std::make_shared<Picture>(Picture::Definition{
        .texture = picture.GetTexture(), .area = {topLeft, topLeft + picture.PixelSize()}, .bounds = picture.Bounds()});
  }

  static int GreatestDifference(const Pixels& a, const Pixels& b) {
    int most = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
    return most;
  }
};

TEST_F(CoverTest, LeavesOutClearPartsAndLooksTheSame) {
  constexpr int kRounding = 12;
  for (const std::string object : {
           "rotation: 17, scale: 1.7, SpriteRenderer: drawing/hollow/arch",
           "rotation: -80, scale: [-2, 3], SpriteRenderer: drawing/hollow/dots",
           "scale: 1.3, SpriteRenderer: {picture: drawing/hollow/dots, mode: tiled, size: [5.3, 2.7], tileOffset: "
           "[0.2, 0.3]}",
       }) {
    SCOPED_TRACE(object);
    Show({"name: Shape, " + object});
    const Pixels covered = Display::Capture();
    const float drawn = Display::LastStats().screens;

    const auto sprite = Named("Shape")->Get<SpriteRenderer>();
    sprite->SetPicture(Uncovered(*sprite->GetPicture()));
    EXPECT_LE(GreatestDifference(covered, Display::Capture()), kRounding);
    EXPECT_LT(drawn, 0.6f * Display::LastStats().screens);
  }
}

TEST_F(CoverTest, FineLinesBlendWhenDrawnSmall) {
  Show({"scale: 0.267, SpriteRenderer: drawing/hollow/stripes"});
  for (float x = -0.2f; x < 0.2f; x += 0.02f) EXPECT_NEAR(At(x, 0).r, 0.25f, 0.1f) << x;
}

}  // namespace
}  // namespace engine
