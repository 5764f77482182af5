/*
 * Bakes small drawings and scenes with the real baker, run as a program of its own, and checks the
 * files it leaves, the faults it names and what the engine draws from the result. Tests write art
 * below content/art, call Bake, and then load pictures or scenes from content, where the baked
 * files land. FlattenTest bakes the same land twice, merged and as separate sprites, and compares
 * captures of both. Bake must come before anything is loaded, and a test that changes its art has
 * to call it again.
 */
#include "engine/core/threads.h"
#include "engine/render/display.h"
#include "engine/render/picture.h"
#include "support/app_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Runs the real baker from a scratch folder of art into the scratch content.
class BakeTest : public test::AppTest {
 protected:
  void WriteArt(const std::string& name, const std::string& pictures) {
    WriteContent("art/" + name + ".svg", "<svg xmlns='http://www.w3.org/2000/svg'>\n" + pictures + "\n</svg>");
  }

  /// Answers what the baker complained of.
  std::string Bake() {
    // The baker is looked for beside the running test program, whose path Linux gives through
    // /proc/self/exe.
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("bake");
    const std::string command =
        fmt::format("cd '{}' && '{}' content/art content 2>faults", Folder().string(), baker.string());
    const bool failed = std::system(command.c_str()) != 0;
    const std::string faults = ReadWholeFile(Folder() / "faults");
    // A failing exit and a written complaint must go together: neither a silent failure nor a
    // complaint with a successful exit will do.
    EXPECT_EQ(failed, !faults.empty());
    return faults;
  }

  fs::path Baked(const std::string& file) const { return Folder() / "content" / file; }
};

TEST_F(BakeTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  for (const char* name : {"kept", "changed", "gone"}) WriteArt(name, "<g id='dot'><circle r='50'/></g>");
  ASSERT_EQ(Bake(), "");
  // Taken between the two runs; an equal time afterwards shows that the file was not written
  // again.
  const auto bakedAt = fs::last_write_time(Baked("kept.0.webp"));

  // The new circle is 200 wide, and at 100 to a unit the picture must load with a size of 2. The
  // drawing whose id starts with an underscore must not become a picture.
  WriteArt("changed", "<g id='dot'><circle r='100'/></g><g id='_paper'><circle r='9'/></g>");
  fs::remove(Baked("art/gone.svg"));
  ASSERT_EQ(Bake(), "");
  EXPECT_TRUE(fs::last_write_time(Baked("kept.0.webp")) == bakedAt);
  EXPECT_NEAR(Resources::Load<Picture>("changed/dot")->Size().x, 2, 0.03f);
  EXPECT_THAT(Resources::Names<Picture>("changed"), testing::ElementsAre("changed/dot"));
  EXPECT_FALSE(fs::exists(Baked("gone.atlas")) || fs::exists(Baked("gone.0.webp")));
}

TEST_F(BakeTest, AFaultNamesItsFileAndLine) {
  // Each case overwrites the same drawing and is baked afresh. In the one that does not fill its
  // box, a circle of radius 5 is declared opaque over 50 by 50. Some of the boxes hold no shape,
  // so the fault has to come from the attributes alone.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"<g id='a'><circle></g>", "mismatch"},
      {"<g id='a'/>", "is empty"},
      {"<g id='a'><circle r='5'/></g><g id='a'/>", "two pictures"},
      {"<g id='a' data-box='0 0 5'/>", "takes 4 numbers"},
      {"<g id='a' data-tile='true'/>", "need a data-box"},
      {"<g id='a' data-box='0 0 50 50' data-opaque='true'><circle r='5'/></g>", "does not fill"},
      {"<g id='a' data-box='0 0 90000 90000'/>", "lower data-scale"},
  };
  for (const auto& [pictures, fault] : cases) {
    WriteArt("bad", pictures);
    EXPECT_THAT(Bake(), testing::AllOf(testing::HasSubstr("bad.svg:2: "), testing::HasSubstr(fault)));
  }
}

TEST_F(BakeTest, APictureThatAnotherSheetBorrowsJoinsThatSheetsDrawCall) {
  WriteArt("effects", "<g id='spark'><circle r='20' fill='#ffd23f'/></g>");
  WriteContent(
      "art/panel.svg",
      "<svg xmlns='http://www.w3.org/2000/svg' data-with='effects/spark'>"
      "<g id='frame'><rect x='-100' y='-100' width='200' height='200' fill='none' stroke='#fff' stroke-width='30'/>"
      "</g></svg>");
  ASSERT_EQ(Bake(), "");
  OpenScene(R"(
  - {name: Camera, Camera: {size: 2}}
  - {name: Back, SpriteRenderer: panel/frame}
  - {name: Spark, SpriteRenderer: effects/spark}
  - {name: Front, at: [0.9, 0], SpriteRenderer: panel/frame})");
  // Must be on before Measure, for without it the breakdown stays empty.
  Display::RecordBreakdown(true);
  Display::Measure();
  const std::vector<DrawBreakdown::Call> calls = Display::LastBreakdown().calls;
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].page, "panel.0");
  // Back, Spark and Front share the one call, although Spark comes from other art.
  EXPECT_EQ(calls[0].parts.size(), 3U);

  // Alone, it is drawn from its own sheet.
  Named("Back")->SetActive(false);
  Named("Front")->SetActive(false);
  Display::Measure();
  ASSERT_EQ(Display::LastBreakdown().calls.size(), 1U);
  EXPECT_EQ(Display::LastBreakdown().calls[0].page, "effects.0");

  // It joins the borrower's call across another that lies elsewhere, but not past one that it covers.
  WriteArt("toys", "<g id='ball'><circle r='20' fill='#3070e0'/></g>");
  ASSERT_EQ(Bake(), "");
  // The spark, 0.2 in radius at x = -2, can be drawn early, with the frame, as long as the ball is
  // at 2.5. With the ball at -2, drawing it early would put it under the ball, so it needs a third
  // call, from its own sheet.
  for (const auto& [ballAt, pages] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"[2.5, 0]", {"panel.0", "toys.0"}},
           {"[-2, 0]", {"panel.0", "toys.0", "effects.0"}},
       }) {
    SCOPED_TRACE(ballAt);
    // Doubled braces come out of fmt as single ones; the lone pair takes the ball's place.
    OpenScene(fmt::format(R"(
  - {{name: Camera, Camera: {{size: 2}}}}
  - {{name: Back, at: [-2, 0], SpriteRenderer: panel/frame}}
  - {{name: Ball, at: {}, SpriteRenderer: toys/ball}}
  - {{name: Spark, at: [-2, 0], SpriteRenderer: effects/spark}})",
                          ballAt));
    Display::Measure();
    std::vector<std::string> drawn;
    for (const DrawBreakdown::Call& call : Display::LastBreakdown().calls) drawn.push_back(call.page);
    EXPECT_EQ(drawn, pages);
  }
}

/// A hill in front of a sky, and a turned bush and a strip of tiles in front of that, under a camera that shows the
/// art's pixels one to one.
constexpr std::string_view kLand = R"(
  - {name: Camera, Camera: {size: 1.3888889, background: '#000000'}}
  - name: Land
    at: [0.25, 0.125]
    FLATTEN
    children:
      - {name: Sky, SpriteRenderer: {picture: land/sky, size: [8.6, 4.4], sortingLayer: Sky}}
      - {name: Hill, at: [-1.3, -0.63], SpriteRenderer: {picture: land/hill, sortingLayer: Sky}}
      - name: Bush
        at: [1.2, 0.4]
        rotation: 25
        scale: [1.5, 0.8]
        children: [{name: Leaves, SpriteRenderer: {picture: land/hill, flipX: true, sortingLayer: Sky}}]
      - {name: Strip, at: [-2.2, -1.2], SpriteRenderer: {picture: land/strip, mode: tiled, size: [5.9, 0.4], sortingLayer: Sky}}
  - {name: Ball, SpriteRenderer: land/ball})";

/// Bakes land art, and a scene that flattens the land.
class FlattenTest : public BakeTest {
 protected:
  void Configure(AppOptions& options, Registry&) override { options.size = {400, 200}; }

  void WriteLand() {
    WriteArt("land",
             "<g id='sky' data-box='-50 -50 100 100' data-opaque='true'>"
             "<rect x='-50' y='-50' width='100' height='100' fill='#3080ff'/></g>\n"
             "<g id='hill'><ellipse rx='70' ry='40' fill='#30c050' stroke='#1a5020' stroke-width='6'/></g>\n"
             "<g id='strip' data-box='0 0 60 40' data-tile='true'><rect width='30' height='40' fill='#ffd23f'/></g>\n"
             "<g id='ball'><circle r='30' fill='#ff5060'/></g>");
  }

  static std::string Scene(std::string_view flatten) {
    std::string scene(kLand);
    // The 7 is the length of the marker. Passing "FLATTEN" itself leaves the marker in place for a
    // later replacement.
    scene.replace(scene.find("FLATTEN"), 7, flatten);
    return "objects:" + scene;
  }

  /// Whether they differ only along edges that fall between pixels, by rounding.
  static bool LooksAlike(const Pixels& flat, const Pixels& plain) {
    int differing = 0;
    for (int y = 0; y < flat.height; ++y) {
      for (int x = 0; x < flat.width; ++x) {
        const Color off = flat.At(x, y) - plain.At(x, y);
        differing += std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) > 0.04f ? 1 : 0;
      }
    }
    return differing < flat.width * flat.height / 200;
  }

  // Opens the scene by name and captures it. No frame runs here, so the loop itself has to push
  // the load on until it is done. The scene stays open for the checks that follow.
  Pixels Look(const std::string& scene) {
    const SceneOperation load = Stage::Load(scene);
    while (!load.IsDone()) detail::AdvanceSceneOperations(true);
    return Display::Capture();
  }
};

TEST_F(FlattenTest, DrawsAsItsSpritesDidInOneOpaqueCall) {
  WriteLand();
  WriteContent("art/Flat.scene.yaml", Scene("flatten: true"));
  WriteContent("art/Plain.scene.yaml", Scene("flatten: false"));
  ASSERT_EQ(Bake(), "");
  const Pixels plain = Look("Plain");
  // Looked at last, because the checks below ask the scene that is open.
  const Pixels flat = Look("Flat");

  // Even a search that takes in everything finds no Hill: the land's children have gone into its
  // one picture.
  EXPECT_EQ(Stage::Find("Land/Hill", Search::All), nullptr);
  EXPECT_TRUE(LooksAlike(flat, plain));
  EXPECT_EQ(Display::LastBreakdown().calls.size(), 0U);
  Display::RecordBreakdown(true);
  Display::Measure();
  const std::vector<DrawBreakdown::Call> calls = Display::LastBreakdown().calls;
  // One opaque call for the whole land, named after the parent, and one for the ball, which lies
  // outside it.
  ASSERT_EQ(calls.size(), 2U);
  EXPECT_EQ(calls[0].page, "flat/Flat.0");
  EXPECT_TRUE(calls[0].opaque);
  EXPECT_EQ(calls[0].parts[0].object, "Land");
  EXPECT_EQ(calls[1].parts[0].object, "Ball");
}

TEST_F(FlattenTest, TakesInTheTemplatesThatItUsesWithTheirArguments) {
  WriteLand();
  // The baker reads the art's folder, and the game all of the content.
  for (const char* folder : {"art/", ""}) {
    WriteContent(fmt::format("{}land/hillside.template.yaml", folder),
                 "parameters: {picture: land/sky, layer: Default}\n"
                 "name: Hillside\n"
                 "children:\n"
                 "  - {name: Hill, SpriteRenderer: {picture: $picture, sortingLayer: $layer}}\n");
  }
  std::string scene = Scene("FLATTEN");
  const std::string hill = "{name: Hill, at: [-1.3, -0.63], SpriteRenderer: {picture: land/hill, sortingLayer: Sky}}";
  // The line must match the one in kLand to the letter; if it were not found, replace would throw.
  scene.replace(scene.find(hill), hill.size(),
                "{use: land/hillside, at: [-1.3, -0.63], with: {picture: land/hill, layer: Sky}}");
  for (const auto& [name, flatten] : {std::pair("Flat", "flatten: true"), {"Plain", "flatten: false"}}) {
    // A fresh copy for each scene, as replace changes the text and would leave no marker for the
    // second.
    std::string text = scene;
    WriteContent(fmt::format("art/{}.scene.yaml", name), text.replace(text.find("FLATTEN"), 7, flatten));
  }
  ASSERT_EQ(Bake(), "");
  const Pixels plain = Look("Plain");
  const Pixels flat = Look("Flat");
  // The plain scene has its template filled in by the game and the flat one by the baker, so this
  // also compares the two ways of reading templates.
  EXPECT_TRUE(LooksAlike(flat, plain));
}

TEST_F(FlattenTest, WhatMayChangeInAUsedTemplateIsRefusedWhereItIsWrittenAndUsed) {
  WriteLand();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"children: [{name: Sky, SpriteRenderer: land/sky, Animator: {}}]", "hillside.template.yaml:3: "},
      {"children: [{name: Sky, SpriteRenderer: $picture}]", "hillside.template.yaml:3: '$picture' may differ"},
      {"children: [{name: Sky, SpriteRenderer: $missing}]", "hillside.template.yaml:3: there is no parameter"},
      {"children: [{name: Sky, use: land/hillside}]", "uses itself"},
  };
  for (const auto& [children, fault] : cases) {
    WriteContent("art/land/hillside.template.yaml", "parameters: {picture: land/sky}\nname: Hillside\n" + children);
    WriteContent("art/Bad.template.yaml",
                 "parameters: {picture: land/sky}\nname: Bad\nflatten: true\nchildren:\n"
                 "  - {name: Ball, SpriteRenderer: land/ball}\n"
                 "  - {use: land/hillside, with: {picture: $picture}}");
    EXPECT_THAT(Bake(), testing::AllOf(testing::HasSubstr("Bad.template.yaml:6: "), testing::HasSubstr(fault)))
        << children;
  }
}

using BandTest = FlattenTest;

TEST_F(BandTest, ATallPageIsBakedInBandsThatReadAndDrawAsOnePage) {
  // SVG counts y downwards, so the red half, from -900 to 0, is the upper one. At 1800 high the
  // page is too tall for one band.
  WriteArt("tall",
           "<g id='post'><rect x='-300' y='-900' width='600' height='900' fill='#ff0000'/>"
           "<rect x='-300' width='600' height='900' fill='#0000ff'/></g>");
  const std::string camera = "objects:\n  - {name: Camera, Camera: {size: 2, background: '#000000'}}\n";
  WriteContent("art/Empty.scene.yaml", camera);
  for (const auto& [scene, scale] : {std::pair("Far", 0.2f), {"Near", 2.f}}) {
    WriteContent(fmt::format("art/{}.scene.yaml", scene),
                 fmt::format("{}  - {{scale: {}, SpriteRenderer: tall/post}}", camera, scale));
  }
  ASSERT_EQ(Bake(), "");
  for (const char* band : {"tall.0-1.webp", "tall.small.0-1.webp"}) EXPECT_TRUE(fs::exists(Baked(band))) << band;

  // Red above blue, as pixels count up from the bottom.
  const Pixels read = Resources::Load<Picture>("tall/post")->ReadPixels();
  // Rows near both ends and 3 pixels to either side of the middle, so a band that was swapped,
  // turned over or shifted would show.
  for (const int y : {2, read.height / 2 - 3}) EXPECT_EQ(read.At(read.width / 2, y), Color::Hex(0x0000ff)) << y;
  for (const int y : {read.height / 2 + 3, read.height - 3}) {
    EXPECT_EQ(read.At(read.width / 2, y), Color::Hex(0xff0000)) << y;
  }
  // Drawn small, from smaller copies made band by band as it is decoded.
  const Pixels far = Look("Far");
  EXPECT_EQ(far.At(200, 20), Color::Hex(0x0000ff));
  EXPECT_EQ(far.At(200, 180), Color::Hex(0xff0000));
  // Decoded afresh and drawn large, where the bands meet; then small, the same as before once its smaller copies
  // have been made anew from the files, band by band.
  Look("Empty");
  // The view shows only the 2 units about the join; rows 90 and 110 lie 10 pixels to either side
  // of it.
  const Pixels near = Look("Near");
  EXPECT_EQ(near.At(200, 90), Color::Hex(0x0000ff));
  EXPECT_EQ(near.At(200, 110), Color::Hex(0xff0000));
  Look("Far");
  // The capture inside Look may come before the background work is finished, so it is dropped and
  // another is taken after the wait. It has to match byte for byte.
  detail::WaitForBackgroundJobs();
  EXPECT_TRUE(Display::Capture().rgba == far.rgba);
}

TEST_F(FlattenTest, WhatMayChangeIsRefusedWhereItIsWritten) {
  WriteLand();
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{name: Sky, SpriteRenderer: land/sky, Animator: {}}", "with 'Animator' cannot be flattened"},
      {"{name: Sky, use: scenery/sun}", "no template 'scenery/sun'"},
      {"{name: Sky, SpriteRenderer: {picture: $sky}}", "'$sky' may differ"},
      {"{name: Sky, SpriteRenderer: {picture: land/sky, mode: sliced}}", "a sliced sprite"},
      {"{name: Sky, SpriteRenderer: {picture: land/sky, color: '#ffffff80'}}", "show through"},
      {"{name: Sky, SpriteRenderer: {picture: land/sky, order: 2}}", "share one color, sortingLayer and order"},
      {"{name: Sky, at: [0, 0, 1], SpriteRenderer: land/sky}", "a depth of its own"},
      {"{name: Sky, SpriteRenderer: land/cloud}", "no picture 'land/cloud'"},
  };
  for (const auto& [child, fault] : cases) {
    WriteContent("art/Bad.template.yaml",
                 "name: Bad\nflatten: true\nchildren:\n  - {name: Ball, SpriteRenderer: land/ball}\n  - " + child);
    EXPECT_THAT(Bake(), testing::AllOf(testing::HasSubstr("Bad.template.yaml:5: "), testing::HasSubstr(fault)))
        << child;
  }
  // With no child to blame, the fault points at the template's first line.
  WriteContent("art/Bad.template.yaml", "name: Bad\nflatten: true");
  EXPECT_THAT(Bake(), testing::HasSubstr("Bad.template.yaml:1: there is nothing to flatten"));
}

TEST_F(FlattenTest, ASceneThatReachesWhatIsFlattenedIsNotOpened) {
  WriteLand();
  WriteContent("art/Reaching.scene.yaml",
               Scene("flatten: true") + "\n  - {name: Follower, PathFollower: {onEnd: Hill.SetActive(false)}}");
  WriteContent("art/Unbaked.scene.yaml", Scene("flatten: true"));
  ASSERT_EQ(Bake(), "");
  // Both atlases go after a good bake, which leaves a scene marked as flattened without its
  // picture.
  fs::remove(Baked("flat/Unbaked.atlas"));
  fs::remove(Baked("flat/Unbaked.small.atlas"));
  for (const char* name : {"Reaching", "Unbaked"}) {
    const SceneOperation load = Stage::Load(name);
    while (!load.IsDone()) detail::AdvanceSceneOperations(true);
    // The load still comes to an end, so the refusal shows in the active scene and in the errors
    // taken below.
    EXPECT_NE(Stage::ActiveScene(), name);
  }
  EXPECT_TRUE(TookError("no object 'Hill'"));
  EXPECT_TRUE(TookError("'Land' has not been flattened into 'flat/Unbaked/Land'"));
}

}  // namespace
}  // namespace engine
