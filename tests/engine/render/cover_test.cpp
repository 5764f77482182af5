#include "engine/content/built_in_content.h"
#include "engine/core/frame_profile.h"
#include "engine/core/threads.h"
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

  /// How much less is drawn with the picture in front opaque than with it letting a tenth through. `front` has
  /// `{}` where its tint goes.
  float HiddenBy(const std::string& behind, std::string_view front) {
    Show({behind, fmt::format(fmt::runtime(front), "#ffffffe6")});
    const float veiled = Display::LastStats().screens;
    Show({behind, fmt::format(fmt::runtime(front), "#ffffff")});
    return veiled - Display::LastStats().screens;
  }

  /// Whether something is drawn all along these lines, where a crack would let the black background through.
  testing::AssertionResult Unbroken(float fromX, float toX, std::initializer_list<float> ys) const {
    for (float x = fromX; x <= toX; x += 0.02f) {
      for (const float y : ys) {
        if (ToByte(At(x, y).r) + ToByte(At(x, y).b) == 0) return testing::AssertionFailure() << x << " " << y;
      }
    }
    return testing::AssertionSuccess();
  }

  /// The same picture, cut into the same patches, but hiding nothing behind it.
  static Asset<Picture> Hiding(const Picture& picture, size_t rectangles) {
    const Vec2 page = picture.GetTexture()->Size();
    const Vec2 topLeft = glm::round(picture.ToTexture({0, 1}) * page);
    const std::span<const Rect> cores = picture.Cores().first(std::min(rectangles, picture.Cores().size()));
    return std::make_shared<Picture>(Picture::Definition{
        .texture = picture.GetTexture(),
        .area = {topLeft, topLeft + picture.PixelSize()},
        .bounds = picture.Bounds(),
        .cover = {picture.Cover().begin(), picture.Cover().end()},
        .core = cores.empty() ? Rect() : cores.front(),
        .moreCores = cores.empty() ? std::vector<Rect>() : std::vector(cores.begin() + 1, cores.end())});
  }

  static int GreatestDifference(const Pixels& a, const Pixels& b) {
    int most = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
    return most;
  }
};

TEST_F(CoverTest, LeavesOutClearPartsAndLooksTheSame) {
  constexpr int kRounding = 12;
  // Each with the most that it may draw of what its whole rectangle would.
  for (const auto& [object, share] : std::vector<std::pair<std::string, float>>{
           {"rotation: 17, scale: 1.7, SpriteRenderer: drawing/hollow/arch", 0.6f},
           {"rotation: -80, scale: [-2, 3], SpriteRenderer: drawing/hollow/dots", 0.6f},
           {"scale: 1.3, SpriteRenderer: {picture: drawing/hollow/dots, mode: tiled, size: [5.3, 2.7], tileOffset: "
            "[0.2, 0.3]}",
            0.6f},
           // Rays are hugged by a fan from the middle.
           {"rotation: 20, scale: 2, SpriteRenderer: drawing/hollow/rays", 0.45f},
       }) {
    SCOPED_TRACE(object);
    Show({"name: Shape, " + object});
    const Pixels covered = Display::Capture();
    const float drawn = Display::LastStats().screens;

    const auto sprite = Named("Shape")->Get<SpriteRenderer>();
    sprite->SetPicture(Uncovered(*sprite->GetPicture()));
    EXPECT_LE(GreatestDifference(covered, Display::Capture()), kRounding);
    EXPECT_LT(drawn, share * Display::LastStats().screens);
  }
}

TEST_F(CoverTest, FineLinesBlendWhenDrawnSmall) {
  // Drawn large first, the page has its smaller copies made from its file once it is drawn small, and given in a
  // later frame.
  Show({"name: Lines, SpriteRenderer: drawing/hollow/stripes"});
  Named("Lines")->SetLocalScale(0.267f);
  Look();
  detail::WaitForBackgroundJobs();
  Look();
  for (float x = -0.2f; x < 0.2f; x += 0.02f) EXPECT_NEAR(At(x, 0).r, 0.25f, 0.1f) << x;
  // The same after a change behind the curtain, whose first picture has them made as the page is decoded: a copy of
  // the sheet under another name is a page of its own, not yet decoded.
  const Pixels seen = Display::Capture();
  const auto baked = FixtureContent().back() / "drawing";
  WriteContent("twin.atlas", ReadWholeFile(baked / "hollow.small.atlas"));
  WriteContent("twin.0.webp", ReadWholeFile(baked / "hollow.small.0.webp"));
  WriteContent("Next.scene.yaml", R"(objects:
  - {name: Camera, Camera: {size: 2, background: '#000000'}}
  - {scale: 0.267, SpriteRenderer: twin/stripes})");
  const SceneOperation load = Stage::Load("Next");
  load.CloseOthersOnceBuilt();
  while (!load.IsDone()) detail::AdvanceSceneOperations(true);
  EXPECT_EQ(GreatestDifference(seen, Display::Capture()), 0);
}

TEST_F(CoverTest, LeavesOutWhatOpaquePicturesInFrontHide) {
  constexpr uint32_t kWhite = 0xffffff;
  constexpr uint32_t kBlue = 0x0000ff;
  const std::string backdrop = "SpriteRenderer: {picture: drawing/shapes/white, size: [10, 6]}";
  const auto card = [](std::string_view tint) {
    return fmt::format("scale: 2, SpriteRenderer: {{picture: drawing/shapes/card, order: 1, color: '{}'}}", tint);
  };
  Show({backdrop, card("#ffffff")});
  const float hidden = Display::LastStats().screens;
  EXPECT_THAT(At(0, 0), test::Shows(kBlue));
  EXPECT_THAT(At(-3.5f, 1.5f), test::Shows(kWhite));
  // The backdrop is cut around the card's middle without a crack, through which the black background would show.
  for (float x = -1.6f; x <= 1.6f; x += 0.02f) {
    for (const float y : {-1.25f, 0.f, 1.25f}) ASSERT_NE(ToByte(At(x, y).r) + ToByte(At(x, y).b), 0) << x << " " << y;
  }

  // A card that lets the backdrop through, or that lies behind it, hides nothing.
  Show({backdrop, card("#ffffffe6")});
  EXPECT_LT(hidden, Display::LastStats().screens - 0.08f);
  EXPECT_THAT(At(0, 0), test::Shows(0x1a1aff));
  Show({card("#ffffff"), "SpriteRenderer: {picture: drawing/shapes/veil, size: [1.5, 1.5], order: 2}"});
  EXPECT_THAT(At(0, 0), test::Shows(0x8080ff));
  // One wholly behind it costs no pixel.
  Show({card("#ffffff")});
  const float alone = Display::LastStats().screens;
  Show({card("#ffffff"), "SpriteRenderer: {picture: drawing/shapes/veil, size: [1.5, 1.5], order: 0}"});
  EXPECT_FLOAT_EQ(Display::LastStats().screens, alone);
  EXPECT_THAT(At(0, 0), test::Shows(kBlue));

  // Within an upright mask as well, and within the rectangle inside an oval one; what lies outside stays undrawn.
  for (const auto& [shape, corner] : {std::pair("box", kWhite), {"ellipse", 0x000000U}}) {
    SCOPED_TRACE(shape);
    const auto masked = [&](std::string_view tint) {
      return fmt::format("SpriteMask: {{area: [-3, -1.6, 3, 1.6], shape: {}}}, children: [{{{}}}, {{{}}}]", shape,
                         backdrop, card(tint));
    };
    Show({masked("#ffffffe6")});
    const float veiled = Display::LastStats().screens;
    Show({masked("#ffffff")});
    EXPECT_LT(Display::LastStats().screens, veiled - 0.08f);
    EXPECT_THAT(At(0, 0), test::Shows(kBlue));
    EXPECT_THAT(At(-2.9f, 1.5f), test::Shows(corner));
    EXPECT_THAT(At(-2.9f, 0), test::Shows(kWhite));
    EXPECT_THAT(At(-3.5f, 1.5f), test::Shows(0x000000));
    for (float x = -1.6f; x <= 1.6f; x += 0.02f) {
      for (const float y : {-1.25f, 0.f, 1.25f}) {
        ASSERT_NE(ToByte(At(x, y).r) + ToByte(At(x, y).b), 0) << x << " " << y;
      }
    }
  }
}

TEST_F(CoverTest, WhatALaterCameraHidesWholeIsNotDrawnAndShowsTheFrameItIsUncovered) {
  Show({"name: Hidden, scale: 0.3, SpriteRenderer: drawing/shapes/white",
        "at: [100, 0], Camera: {size: 1, depth: 1, layers: [5], background: '#00000000'}",
        "name: Card, at: [100, 0], layer: 5, SpriteRenderer: drawing/shapes/card"});
  // How many sprites a look draws.
  const auto drawn = [this] {
    FrameProfile::Listen(true);
    FrameProfile::Take();
    Look();
    const std::vector<FrameProfile::Entry> spent = FrameProfile::Take();
    FrameProfile::Listen(false);
    const auto sprites = std::ranges::find(spent, "draw SpriteRenderer", &FrameProfile::Entry::name);
    return sprites == spent.end() ? 0 : sprites->count;
  };
  EXPECT_EQ(drawn(), 1) << "the card alone, once the last frame has shown that it hides the other";
  EXPECT_THAT(At(0, 0), test::Shows(0x0000ff));
  EXPECT_EQ(drawn(), 1);
  Named("Card")->SetPosition({101.5f, 0});
  EXPECT_EQ(drawn(), 3) << "the card, then both again";
  EXPECT_THAT(At(0, 0), test::Shows(0xffffff));
  EXPECT_EQ(drawn(), 2);
}

TEST_F(CoverTest, ADimDarkensWhatIsDrawnBeforeItAndCostsNoPixels) {
  const std::vector<std::string> scene{
      "SpriteRenderer: {picture: drawing/shapes/white, size: [10, 6]}",
      // The backdrop is cut around this card's middle once the frame is complete, and stays dim where it is.
      "scale: 2, SpriteRenderer: {picture: drawing/shapes/card, order: 1}",
      "at: [3, 0], SpriteRenderer: {picture: drawing/shapes/card, order: 3}",
  };
  Show(scene);
  const float undimmed = Display::LastStats().screens;
  std::vector<std::string> dimmed = scene;
  dimmed.emplace_back("Dim: {color: '#10284680', order: 2}");
  Show(dimmed);
  EXPECT_FLOAT_EQ(Display::LastStats().screens, undimmed);
  // White goes to the shade's colour halfway; blue keeps only its share of the shade's blue.
  EXPECT_THAT(At(-3.5f, 1.5f), test::Shows(0x8894a2));
  EXPECT_THAT(At(-1, 0), test::Shows(0x0000a2));
  EXPECT_THAT(At(-1.2f, 1.3f), test::Shows(0x8894a2));
  EXPECT_THAT(At(3, 0), test::Shows(0x0000ff)) << "what is drawn after it stays bright";

  dimmed.back() = "Dim: {color: '#10284600', order: 2}";
  Show(dimmed);
  EXPECT_THAT(At(-3.5f, 1.5f), test::Shows(0xffffff)) << "at no depth it changes nothing";
}

TEST_F(CoverTest, ATurnedOpaquePictureHidesWhatIsBehindIt) {
  const std::string backdrop = "SpriteRenderer: {picture: drawing/shapes/white, size: [10, 6]}";
  for (const float degrees : {12.f, -35.f, 45.f, 90.f}) {
    SCOPED_TRACE(degrees);
    EXPECT_GT(HiddenBy(backdrop, fmt::format("rotation: {}, scale: [2.4, 1.6], SpriteRenderer: {{{{picture: "
                                             "drawing/shapes/card, order: 1, color: '{{}}'}}}}",
                                             degrees)),
              0.03f);
    EXPECT_THAT(At(0, 0), test::Shows(0x0000ff));
    EXPECT_THAT(At(-3.5f, 1.5f), test::Shows(0xffffff));
    // The backdrop is cut around what the card hides without a crack.
    EXPECT_TRUE(Unbroken(-2.5f, 2.5f, {-1.f, -0.3f, 0.f, 0.4f, 1.f}));
  }
}

TEST_F(CoverTest, ASlicedPictureHidesWhatIsBehindItsMiddleWhereverSlicingMovesIt) {
  const std::string backdrop = "SpriteRenderer: {picture: drawing/shapes/white, size: [10, 6]}";
  const auto frame = [](std::string_view tint) {
    return fmt::format(
        "at: [0.5, 0], SpriteRenderer: {{picture: drawing/shapes/frame, mode: sliced, size: [5, 2.5], order: 1, "
        "color: '{}'}}",
        tint);
  };
  Show({backdrop, frame("#ffffffe6")});
  const float veiled = Display::LastStats().screens;
  Show({backdrop, frame("#ffffff")});
  // Most of its 12.5 units of the screen's 32 are no longer drawn twice.
  EXPECT_LT(Display::LastStats().screens, veiled - 0.3f);
  EXPECT_THAT(At(0.5f, 0), test::Shows(0x00ff00));
  EXPECT_THAT(At(-1.9f, 1.15f), test::Shows(0xff0000));
  EXPECT_THAT(At(-2.5f, 0), test::Shows(0xffffff));
  EXPECT_THAT(At(3.5f, 1.5f), test::Shows(0xffffff));
  for (float x = -3.98f; x <= 3.98f; x += 0.02f) {
    for (const float y : {-1.24f, 0.f, 1.24f}) ASSERT_NE(ToByte(At(x, y).r) + ToByte(At(x, y).g), 0) << x << " " << y;
  }
}

TEST_F(CoverTest, AnOpaquePictureLeftSmallSharesTheCallOfWhatFollowsItOnItsPage) {
  for (const auto& [size, calls] : std::vector<std::pair<std::string, int>>{{"[1.5, 1]", 1}, {"[10, 6]", 2}}) {
    SCOPED_TRACE(size);
    Show({fmt::format("at: [-2, 0], SpriteRenderer: {{picture: drawing/shapes/white, size: {}}}", size),
          "at: [2, 0], SpriteRenderer: {picture: drawing/shapes/card, order: 1}"});
    EXPECT_EQ(Display::LastStats().drawCalls, calls);
    EXPECT_THAT(At(-2, 0.3f), test::Shows(0xffffff));
    EXPECT_THAT(At(2, 0), test::Shows(0x0000ff));
  }
}

TEST_F(CoverTest, CutsAroundOpaquePicturesInFrontWhatReachesPastThem) {
  // The pond's ink is drawn as strips as wide as itself, which no card in front covers whole.
  const std::string pond = "SpriteRenderer: {picture: drawing/shapes/pond, size: [8, 2.8]}";
  const auto card = [](std::string_view tint, std::string_view picture = "card") {
    return fmt::format("scale: 1.5, SpriteRenderer: {{picture: drawing/shapes/{}, order: 1, color: '{}'}}", picture,
                       tint);
  };
  Show({pond, card("#ffffffe6")});
  const float faded = Display::LastStats().screens;
  EXPECT_THAT(At(0, 0), test::Shows(0x1a1aff));

  Show({pond, card("#ffffff")});
  EXPECT_LT(Display::LastStats().screens, faded - 0.04f);
  EXPECT_THAT(At(0, 0), test::Shows(0x0000ff));
  EXPECT_THAT(At(-3, 0), test::Shows(0xffffff));
  EXPECT_THAT(At(0, 1.3f), test::Shows(0xffffff));
  // Around the card's middle the pond is whole: no crack lets the black background through.
  for (float x = -3.5f; x <= 3.5f; x += 0.02f) {
    for (const float y : {-1.25f, -0.5f, 0.f, 0.5f, 1.25f}) {
      ASSERT_NE(ToByte(At(x, y).r) + ToByte(At(x, y).b), 0) << x << " " << y;
    }
  }

  // One that runs past the screen's edges is clipped there patch by patch, keeping all that is seen of it, and the
  // card still cuts it.
  const std::string widePond = "SpriteRenderer: {picture: drawing/shapes/pond, size: [12, 2.8]}";
  Show({widePond});
  EXPECT_NEAR(Display::LastStats().screens, 8 * 2.8f / 32, 0.005f);
  Show({widePond, card("#ffffffe6")});
  const float fadedWide = Display::LastStats().screens;
  Show({widePond, card("#ffffff")});
  EXPECT_LT(Display::LastStats().screens, fadedWide - 0.04f);
  for (float x = -3.98f; x <= 3.98f; x += 0.02f) {
    for (const float y : {-1.25f, -0.5f, 0.f, 0.5f, 1.25f}) {
      ASSERT_NE(ToByte(At(x, y).r) + ToByte(At(x, y).b), 0) << x << " " << y;
    }
  }

  // One over the top of a tall pond cuts its top strip across the slanted rims, which no other triangle shares.
  EXPECT_GT(HiddenBy("SpriteRenderer: {picture: drawing/shapes/pond, size: [8, 4]}",
                     "at: [2.4, 2.74], scale: 2.5, SpriteRenderer: {{picture: drawing/shapes/card, order: 1, color: "
                     "'{}'}}"),
            0.03f);
  EXPECT_THAT(At(2.4f, 1.7f), test::Shows(0x0000ff));
  EXPECT_TRUE(Unbroken(-3.3f, 3.3f, {0.5f, 1.2f, 1.39f, 1.41f, 1.6f, 1.9f}));

  // What lets the pond through hides none of it.
  Show({pond});
  const float alone = Display::LastStats().screens;
  Show({pond, card("#ffffff", "veil")});
  EXPECT_GE(Display::LastStats().screens, alone);
  EXPECT_THAT(At(0, 0), test::Shows(0xffffff));
}

TEST_F(CoverTest, APatchIsCutAroundEachOpaquePictureInFrontOfItAndLooksTheSame) {
  // The pond's strips reach under both cards, as a skyline does under the people standing before it.
  const std::string pond = "name: Pond, SpriteRenderer: {picture: drawing/shapes/pond, size: [8, 2.8]}";
  const auto card = [](float x, std::string_view tint) {
    return fmt::format(
        "at: [{}, -0.2], scale: 1.1, SpriteRenderer: {{picture: drawing/shapes/card, order: 1, color: "
        "'{}'}}",
        x, tint);
  };
  constexpr std::string_view kVeiled = "#ffffffe6";
  constexpr std::string_view kOpaque = "#ffffff";
  Show({pond, card(-2.1f, kVeiled), card(2.1f, kVeiled)});
  const float veiled = Display::LastStats().screens;
  Show({pond, card(-2.1f, kOpaque), card(2.1f, kVeiled)});
  const float leftHides = veiled - Display::LastStats().screens;
  Show({pond, card(-2.1f, kVeiled), card(2.1f, kOpaque)});
  const float rightHides = veiled - Display::LastStats().screens;
  ASSERT_GT(std::min(leftHides, rightHides), 0.02f);

  Show({pond, card(-2.1f, kOpaque), card(2.1f, kOpaque)});
  EXPECT_GT(veiled - Display::LastStats().screens, 0.95f * (leftHides + rightHides));
  EXPECT_TRUE(Unbroken(-3.5f, 3.5f, {-1.25f, -0.9f, -0.2f, 0.5f, 0.8f, 1.25f}));
  const Pixels covered = Display::Capture();
  const auto sprite = Named("Pond")->Get<SpriteRenderer>();
  sprite->SetPicture(Hiding(*sprite->GetPicture(), 0));
  Look();
  EXPECT_LE(GreatestDifference(covered, Display::Capture()), 1);
}

TEST_F(CoverTest, AnEdgeThatTwoShapesShareIsNotCutApart) {
  // Two meshes meet along a slanted edge that the card's lower side crosses. Cutting either around the card would
  // put a corner on that edge which the other lacks, and the screen could show through between them.
  const auto mesh = [](std::string_view corners) {
    return fmt::format(
        "MeshRenderer: {{picture: drawing/shapes/white, color: '#ffffffe6', vertices: [{}], uvs: [[0, 0], [1, 0], "
        "[0, 1]], triangles: [0, 1, 2]}}",
        corners);
  };
  const std::string left = mesh("[-3.5, -1.5], [1, -1.5], [-1, 1.5]");
  const std::string right = mesh("[1, -1.5], [3.5, 1.5], [-1, 1.5]");
  // A row of tiles far from both fills most of their batch.
  std::string vertices;
  std::string uvs;
  std::string triangles;
  for (int tile = 0; tile < 8; ++tile) {
    const float x = -4 + 0.5f * static_cast<float>(tile);
    vertices += fmt::format("{}[{}, 1.7], [{}, 1.7], [{}, 2], [{}, 2]", tile > 0 ? ", " : "", x, x + 0.4f, x + 0.4f, x);
    uvs += fmt::format("{}[0, 0], [1, 0], [1, 1], [0, 1]", tile > 0 ? ", " : "");
    const int first = 4 * tile;
    triangles += fmt::format("{}{}, {}, {}, {}, {}, {}", tile > 0 ? ", " : "", first, first + 1, first + 2, first,
                             first + 2, first + 3);
  }
  const std::string far = fmt::format(
      "MeshRenderer: {{picture: drawing/shapes/white, color: '#ffffffe6', vertices: [{}], uvs: [{}], triangles: [{}]}}",
      vertices, uvs, triangles);
  const std::string card =
      "at: [0, 1], scale: 1.5, SpriteRenderer: {{picture: drawing/shapes/card, order: 1, color: '{}'}}";
  // Alone, the left one is cut around the card.
  ASSERT_GT(HiddenBy(far + "}\n  - {" + left, card), 0.01f);
  // Beside the other, it is kept whole, and so is the other, though they are drawn apart.
  EXPECT_NEAR(HiddenBy(far + "}\n  - {" + left + "}\n  - {" + right, card), 0, 0.001f);
  // So are many that lie along the same edges, whose looks soon cost enough to count the edges of all at once.
  std::string many = far;
  for (int copy = 0; copy < 20; ++copy) many += "}\n  - {" + left + "}\n  - {" + right;
  EXPECT_NEAR(HiddenBy(many, card), 0, 0.001f);
}

TEST_F(CoverTest, ASlantedStripHidesWhatIsBehindItAllAlongItAndLooksTheSame) {
  const std::string backdrop = "SpriteRenderer: {picture: drawing/shapes/white, size: [10, 6]}";
  for (const auto& [pose, least] :
       std::vector<std::pair<std::string, float>>{{"scale: 2.6", 0.07f}, {"scale: [-2.4, 2.6], rotation: 8", 0.04f}}) {
    SCOPED_TRACE(pose);
    Show({backdrop, "name: Strip, " + pose + ", SpriteRenderer: {picture: drawing/shapes/slant, order: 1}"});
    const Pixels covered = Display::Capture();
    const float drawn = Display::LastStats().screens;
    const auto strip = Named("Strip")->Get<SpriteRenderer>();
    ASSERT_GT(strip->GetPicture()->Cores().size(), 2u);
    // One upright rectangle in the middle of it hides much less than those along all of it.
    strip->SetPicture(Hiding(*strip->GetPicture(), 1));
    Look();
    EXPECT_LT(drawn, Display::LastStats().screens - least);
    strip->SetPicture(Hiding(*strip->GetPicture(), 0));
    EXPECT_LE(GreatestDifference(covered, Display::Capture()), 1);
    EXPECT_TRUE(Unbroken(-3.9f, 3.9f, {-1.f, -0.5f, -0.2f, 0.f, 0.3f, 0.6f, 1.f}));
  }
}

TEST_F(CoverTest, WhatIsDrawnLargeHidesCloserToItsEdgesAndLooksTheSameAtAnySize) {
  const std::string backdrop = "SpriteRenderer: {picture: drawing/shapes/white, size: [10, 6]}";
  // A post half a unit wide hides the backdrop once it is drawn large, as its edges filter no further.
  EXPECT_GT(HiddenBy(backdrop,
                     "at: [-1, -2], scale: 2.5, SpriteRenderer: {{picture: drawing/shapes/post, order: 1, "
                     "color: '{}'}}"),
            0.09f);
  // However small or large the picture is drawn, no pixel of what is left out behind it shows through.
  for (const std::string picture : {"post", "slant"}) {
    for (const float scale : {0.3f, 0.45f, 0.7f, 1.1f, 1.8f, 3.2f, 6.f, 10.f}) {
      for (const float degrees : {0.f, 21.f}) {
        SCOPED_TRACE(fmt::format("{} at {} turned {}", picture, scale, degrees));
        Show({backdrop, fmt::format("name: Shape, at: [-0.6, -0.4], scale: {}, rotation: {}, SpriteRenderer: "
                                    "{{picture: drawing/shapes/{}, order: 1}}",
                                    scale, degrees, picture)});
        // A page drawn small gets its smaller copies in a later frame, once they are made.
        Look();
        detail::WaitForBackgroundJobs();
        Look();
        const Pixels covered = Display::Capture();
        const auto shape = Named("Shape")->Get<SpriteRenderer>();
        shape->SetPicture(Hiding(*shape->GetPicture(), 0));
        EXPECT_LE(GreatestDifference(covered, Display::Capture()), 1);
      }
    }
  }
}

}  // namespace
}  // namespace engine
