/*
 * Tests text from its layout through the making of glyph images to the pixels on screen. Layout
 * tests build a TextLayout and read its glyphs, sizes and carets; drawing tests show a WorldText
 * and measure the rectangle of one exact colour. The global GlyphAtlas is shared by all text, so
 * tests of its work compare its count of renderings before and after a step rather than with a
 * fixed number. Whether a text has been at rest for some frames decides which images it uses, so
 * the number of draws between two readings matters.
 */
#include <thread>

#include "engine/render/display.h"
#include "engine/render/fonts.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/unicode.h"
#include "engine/render/world_text.h"
#include "support/screen_test.h"

namespace engine {
namespace {

using testing::FloatNear;

class TextTest : public test::ScreenTest {
 protected:
  /// The layout's lines as they are seen, from left to right.
  static std::vector<std::string> LinesOf(const TextLayout& layout) {
    // Sorted by height from the top, hence the minus sign, and then from left to right. Glyphs
    // come in the order of the text, which is not the order seen where the writing runs from right
    // to left.
    std::map<float, std::map<float, std::string>> rows;
    for (const auto& glyph : layout.Glyphs()) rows[-glyph.position.y][glyph.position.x] += glyph.text;
    std::vector<std::string> lines;
    for (const auto& [y, row] : rows) {
      std::string line;
      for (const auto& [x, text] : row) line += text;
      lines.emplace_back(Trimmed(line));
    }
    return lines;
  }

  /// The rectangle, in pixels, around all of that colour on the screen.
  static Rect InkOf(Color color) { return InkOf(color, Display::Capture()); }
  static Rect InkOf(Color color, const Pixels& seen) {
    // Starts inverted, so that the first pixel found sets all four edges. If no pixel has the
    // colour, it is returned like that.
    Rect ink{Vec2(kInfinity), Vec2(-kInfinity)};
    for (int y = 0; y < seen.height; ++y) {
      for (int x = 0; x < seen.width; ++x) {
        // The colour must match exactly, so pixels along a softened edge do not count.
        if (seen.At(x, y) == color) ink = ink.Joined({Vec2(x, y), Vec2(x + 1, y + 1)});
      }
    }
    return ink;
  }
};

TEST_F(TextTest, BreaksAndOrdersLines) {
  // In a box 47 wide, a word too long for a line is broken inside, and Japanese may break between
  // characters. Hebrew words change places while 12 keeps its digits in order. An unknown or
  // unfinished tag stays as text, and each invalid byte becomes a replacement character.
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"one two three", {"one two", "three"}},
      {"a\nb", {"a", "b"}},
      {"mmmmmmmm", {"mmmm", "mmmm"}},
      {"a 日本語日本語", {"a 日本語", "日本語"}},
      {"אב 12 גד", {"גד 12 אב"}},
      {"a אב גד b", {"a גד אב b"}},
      {"<b>a</b> <c></b", {"a <c></b"}},
      {"a\xff\xd0", {"a\ufffd\ufffd"}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(LinesOf(TextLayout(text, {.size = 10}, {Vec2(0), {47, 100}})), lines) << text;
  }
}

TEST_F(TextTest, BestFitTakesTheGreatestSizeThatKeepsWordsWhole) {
  const Rect box{Vec2(0), {200, 300}};
  const TextLayout fitted("Wonderful day", {.size = 100, .bestFit = true}, box);
  EXPECT_THAT(LinesOf(fitted), testing::ElementsAre("Wonderful", "day"));
  // The longest word nearly fills the 200 units; a larger size would have to break it.
  EXPECT_THAT(fitted.Size().x, FloatNear(198, 2));
  EXPECT_EQ(TextLayout("Hi", {.size = 100, .bestFit = true}, box).FontSize(), 100);
  // So many letters do not fit even at the least size, which is then kept although the text
  // overflows.
  EXPECT_FLOAT_EQ(TextLayout(std::string(500, 'm'), {.size = 100, .bestFit = true, .minSize = 20}, box).FontSize(), 20);
}

TEST_F(TextTest, TagsNestAndTheCaretFollowsTheText) {
  // Closing a tag brings back the value of the one around it: d is red again after the blue c, and
  // its size is no longer 40.
  const std::string text = "a<color=red>b<size=40><color=#0000ff>c</color></size>d</color>";
  const TextLayout layout(text, {.size = 20, .align = TextAlign::Right}, {Vec2(0), Vec2(300)});
  const auto& glyphs = layout.Glyphs();
  ASSERT_EQ(glyphs.size(), 4);
  EXPECT_EQ(glyphs[0].color, kWhite);
  EXPECT_EQ(glyphs[2].color, Color::Hex(0x0000ff));
  EXPECT_EQ(glyphs[2].size, 40);
  EXPECT_EQ(glyphs[3].color, Color::Hex(0xff0000));
  EXPECT_EQ(layout.Caret(1).min.x, glyphs[1].position.x);
  // The offset counts the whole string with its tags. Aligned to the right, the end of the text is
  // at the box's edge, 300.
  EXPECT_THAT(layout.Caret(text.size()).min.x, FloatNear(300, 0.01f));
}

TEST_F(TextTest, EveryScriptHasAFont) {
  EXPECT_TRUE(TextLayout::MissingGlyphs("Ёж Việt Ελληνικά العربية עברית हिन्दी ไทย 日本語 中文 한국어\n").empty());
  // A private use character, for which no font has a glyph; the line break above is not reported
  // as missing.
  EXPECT_TRUE(TextLayout::MissingGlyphs("a\U0010fffd") == U"\U0010fffd");
}

TEST_F(TextTest, IsDrawnCentredWithAnEvenOutlineInOneCall) {
  Show({"name: Score, WorldText: {text: HOH, size: 2, textColor: '#ff0000', outline: 0.1, outlineColor: '#0000ff'}"});
  const Rect letters = InkOf(Color::Hex(0xff0000));
  const Rect outline = InkOf(Color::Hex(0x0000ff));
  EXPECT_LT(glm::distance(letters.Centre(), Vec2(200, 100)), 3);
  EXPECT_LT(glm::distance(letters.Centre(), outline.Centre()), 1.5f);
  // The outline is 0.1 of the letter size of 2, so 0.2 units or 10 pixels at 50 to the unit, above
  // and below: 20 in all.
  EXPECT_THAT(outline.Size().y - letters.Size().y, FloatNear(20, 3));
  EXPECT_EQ(Display::LastStats().drawCalls, 1);
}

TEST_F(TextTest, ATextThatSwellsIsDrawnFromFewRenderingsAndRestsAsBefore) {
  Show({"name: Score, WorldText: {text: HOH, size: 1, textColor: '#ff0000', outline: 0.1, outlineColor: '#0000ff'}"});
  Object& score = *Named("Score");
  const auto lookAt = [&](float scale) {
    score.SetLocalScale(scale);
    return Display::Capture();
  };
  lookAt(1.7f);  // it has moved since the last picture
  lookAt(1.7f);
  // The third picture at one scale is taken at rest and is the measure for the end of the test.
  const Pixels resting = lookAt(1.7f);

  // Swelling tenfold, a frame at each step, renders each of its four glyph images (H and O, each with an outline)
  // once for each power of two that it passes, not once a frame.
  const int64_t before = Global<GlyphAtlas>().Renderings();
  int framesThatRendered = 0;
  for (float scale = 0.3f; scale < 3; scale *= 1.1f) {
    const int64_t earlier = Global<GlyphAtlas>().Renderings();
    score.SetLocalScale(scale);
    Display::Draw();
    // Adds one for a frame that rendered anything, however many images it made.
    framesThatRendered += Global<GlyphAtlas>().Renderings() > earlier;
  }
  // A tenfold swell, log2(10) or about 3.3 doublings, passes at most four powers of two, so it
  // needs at most five sizes of each of the four images.
  EXPECT_LE(Global<GlyphAtlas>().Renderings() - before, 4 * 5);
  EXPECT_LE(framesThatRendered, 5);

  // Springing back, as an elastic ease does, it stands still for a frame at each turn; it is not at rest there.
  const int64_t swung = Global<GlyphAtlas>().Renderings();
  for (const float scale : {2.9f, 2.2f, 2.2f, 2.6f, 2.6f, 2.4f}) lookAt(scale);
  EXPECT_EQ(Global<GlyphAtlas>().Renderings(), swung) << "a turn of the swing was taken for rest";

  // Shrunk from a larger rendering in flight it takes the same place, and differs only along the edges, where an
  // outline rounded to whole pixels at another size lies a part of a pixel apart; at rest again, it is as it was.
  const Pixels flying = lookAt(1.7f);
  lookAt(1.7f);
  const Pixels rested = lookAt(1.7f);
  // At rest the same images are used as before the swing, so the pixels must be equal to the last
  // bit.
  EXPECT_EQ(rested.rgba, resting.rgba);
  int ink = 0;
  int far = 0;
  for (int y = 0; y < rested.height; ++y) {
    for (int x = 0; x < rested.width; ++x) {
      const Color a = rested.At(x, y);
      const Color b = flying.At(x, y);
      ink += a != Color::Hex(0);
      // Counts pixels in which some channel differs by more than 0.375; smaller differences are
      // put down to softened edges.
      far += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 0.375f;
    }
  }
  EXPECT_LT(far, ink / 10) << "of " << ink << " pixels of ink";
  for (const uint32_t colour : {0xff0000, 0x0000ff}) {
    const Rect still = InkOf(Color::Hex(colour), rested);
    const Rect moving = InkOf(Color::Hex(colour), flying);
    // The shifts of the two opposite corners together may come to 2 pixels.
    EXPECT_LE(glm::distance(still.min, moving.min) + glm::distance(still.max, moving.max), 2) << colour;
  }
}

TEST_F(TextTest, FullGlyphPagesGiveWayToThoseLeastUsedAndKeepWhatIsShown) {
  Show({"name: Score, at: [0, -1.5], WorldText: {text: HOH, size: 0.8, textColor: '#ff0000', outline: 0.1}",
        "name: Letters, at: [0, 1], WorldText: {text: ABCDEFGHIJKLMNOPQRSTUVWXYZ, size: 2, outline: 0.1}"});
  const Rect shown = InkOf(Color::Hex(0xff0000));
  // The alphabet at rest at one size after another, each rendered anew, fills many pages.
  Object& letters = *Named("Letters");
  const int64_t before = Global<GlyphAtlas>().Renderings();
  // Four scales from 1 to about 2.2, with three frames at each so that the text comes to rest and
  // is rendered at that exact size.
  for (float scale = 1; scale < 2.5f; scale *= 1.3f) {
    letters.SetLocalScale(scale);
    for (int frame = 0; frame < 3; ++frame) Display::Draw();
  }
  // 26 letters with an outline each are 52 images, and more than three sets of them must have been
  // made. Otherwise no page had to give way and the checks below would prove nothing.
  ASSERT_GT(Global<GlyphAtlas>().Renderings() - before, 52 * 3) << "the pages were not filled";
  letters.SetActive(false);
  const int64_t kept = Global<GlyphAtlas>().Renderings();
  // Taking the ink draws the score once more; the count read just before shows whether its glyphs
  // had been dropped.
  EXPECT_EQ(InkOf(Color::Hex(0xff0000)), shown);
  EXPECT_EQ(Global<GlyphAtlas>().Renderings(), kept) << "the score, drawn all along, was rendered again";
}

TEST_F(TextTest, GlyphPagesBeyondThoseKeptAreFreedOnceNothingShownDrawsFromThem) {
  const std::string score = "name: Score, at: [0, -1.5], WorldText: {text: HOH, size: 0.8, textColor: '#ff0000'}";
  Show({score});
  const Rect shown = InkOf(Color::Hex(0xff0000));
  const int before = LiveCounted<Texture>::LiveCount();
  // The alphabet at many sizes in one picture needs more pages than are kept.
  std::vector<std::string> objects{score};
  for (int i = 0; i < 8; ++i) {
    objects.push_back(fmt::format(
        "name: Letters{}, scale: {}, WorldText: {{text: ABCDEFGHIJKLMNOPQRSTUVWXYZ, size: 2, outline: 0.1}}", i,
        1 + 0.15f * static_cast<float>(i)));
  }
  Show(objects);
  // All eight sizes are in the same picture, so no page can be taken from one for another and new
  // textures must be made.
  ASSERT_GT(LiveCounted<Texture>::LiveCount() - before, 3) << "the pages were not filled";
  for (int i = 0; i < 8; ++i) Named(fmt::format("Letters{}", i))->SetActive(false);
  // Two frames without the letters give the atlas the chance to let go of their pages.
  Display::Draw();
  Display::Draw();
  EXPECT_LE(LiveCounted<Texture>::LiveCount() - before, 2);
  EXPECT_EQ(InkOf(Color::Hex(0xff0000)), shown);
}

TEST_F(TextTest, GlyphsMadeTogetherOnTheWorkersAreThoseMadeOneByOne) {
  Fonts& fonts = Global<Fonts>();
  std::vector<Fonts::Order> orders;
  for (const std::string text : {"a", "W", "ж", "日"}) {
    const int face = fonts.FaceFor(FirstCharacter(text), true);
    // Three variants of each of four characters make twelve orders, with and without an outline.
    for (const auto& [size, outline] : {std::pair{90, 0}, {90, 6}, {40, 2}})
      orders.push_back({face, text, size, outline});
  }
  for (int round = 0; round < 2; ++round) {  // the second time with the faces' copies that the first one made
    // Both ways must return the results in the order of the requests, since they are compared by
    // index. The call to get waits for the workers to finish.
    for (const std::vector<Fonts::Rendering>& together : {fonts.RenderAll(orders), fonts.RenderAhead(orders).get()}) {
      ASSERT_EQ(together.size(), orders.size());
      for (size_t i = 0; i < orders.size(); ++i) {
        const Fonts::Rendering alone = fonts.Render(orders[i]);
        EXPECT_EQ(together[i].origin, alone.origin) << orders[i].text;
        EXPECT_EQ(together[i].pixels.width, alone.pixels.width) << orders[i].text;
        // Compared inside EXPECT_TRUE, so that a failure prints the character and outline rather
        // than every byte of the image.
        EXPECT_TRUE(together[i].pixels.rgba == alone.pixels.rgba) << orders[i].text << " " << orders[i].outline;
      }
    }
  }
}

TEST_F(TextTest, GlyphsMadeAheadComeOverLaterFramesAndThenCostNothingToDraw) {
  constexpr float kPixelsPerUnit = 3;
  const TextLayout words("Hooray for you!", {.size = 40, .outline = 0.1f}, {{-200, -50}, {200, 50}});
  GlyphAtlas& atlas = Global<GlyphAtlas>();
  const int64_t before = atlas.Renderings();
  // The first call places the orders and tells how many glyphs are still to come; each later call
  // collects finished ones and returns what is left.
  size_t left = words.PrepareAhead(kPixelsPerUnit);
  EXPECT_GT(left, 0u);
  EXPECT_EQ(atlas.Renderings(), before) << "the asking frame rendered";
  // Each later frame places some of what the worker made, until all are ready.
  int frames = 0;
  // The time limit makes a worker that does not finish fail the test instead of hanging it.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (; left > 0 && std::chrono::steady_clock::now() < end; ++frames) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    left = words.PrepareAhead(kPixelsPerUnit);
  }
  ASSERT_EQ(left, 0u);
  // More than one round shows that the placing is spread over frames, so that no single frame
  // bears all of it.
  EXPECT_GT(frames, 1) << "all were placed in one frame";
  const int64_t made = atlas.Renderings();
  EXPECT_GT(made, before);

  DrawList list;
  list.Begin({1280, 720});
  // Drawn at the scale that was prepared for, as glyphs made for another size would not serve. The
  // box of 400 by 100 units becomes 1200 by 300 pixels and lies within the target.
  words.Draw(list, Affine::Of({640, 360}, 0, Vec2(kPixelsPerUnit)));
  EXPECT_GT(list.Batches().size(), 0u);
  EXPECT_EQ(atlas.Renderings(), made) << "drawing rendered again what was made ahead";
}

TEST_F(TextTest, ASmallNumberAtRestHasItsOtherDigitsMadeAheadAndALargeOneDoesNot) {
  Show({"name: Score, at: [0, -1.5], WorldText: {text: 7, size: 0.8, outline: 0.1}",
        "name: Count, at: [0, 1], WorldText: {text: 3, size: 4}"});
  GlyphAtlas& atlas = Global<GlyphAtlas>();
  // The worker's glyphs come over the next frames.
  int64_t placed = -1;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Ends when a wait and a draw have added no rendering, which means that the worker's glyphs have
  // all been placed.
  while (atlas.Renderings() != placed && std::chrono::steady_clock::now() < end) {
    placed = atlas.Renderings();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Display::Draw();
  }
  Named("Score")->Get<WorldText>()->SetText("8");
  Display::Draw();
  EXPECT_EQ(atlas.Renderings(), placed) << "the score's next digit was rendered as it was shown";
  Named("Count")->Get<WorldText>()->SetText("2");
  Display::Draw();
  // The new digit has no outline, so being made on demand costs exactly one image. At size 4 it is
  // five times as large as the score.
  EXPECT_EQ(atlas.Renderings(), placed + 1) << "the large count's digits were made ahead";
}

TEST_F(TextTest, BoldIsDrawnInTheHeavierFaceAlsoForATag) {
  // Sums the red of all pixels, so softened edges count by their share and a heavier face gives a
  // larger sum.
  const auto inkOf = [this](const std::string& fields) {
    Show({"WorldText: {size: 1.5, textColor: '#ff0000', rich: true, " + fields + "}"});
    const Pixels seen = Display::Capture();
    float ink = 0;
    for (int y = 0; y < seen.height; ++y) {
      for (int x = 0; x < seen.width; ++x) ink += seen.At(x, y).r;
    }
    return ink;
  };
  const float plain = inkOf("text: oooo, bold: false");
  EXPECT_GT(inkOf("text: oooo"), plain * 1.1f) << "a world text is bold unless told otherwise";
  // Equal ink, not just more of it: the tag must lead to the same face as the bold field.
  EXPECT_FLOAT_EQ(inkOf("text: '<b>oooo</b>', bold: false"), inkOf("text: oooo"));
}

}  // namespace
}  // namespace engine
