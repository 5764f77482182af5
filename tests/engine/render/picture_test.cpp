/*
 * Checks pictures from their baked index and page files, or from bytes and pixels made in the
 * test, through to the colours seen on screen. Tests that need special content write it with
 * WriteContent, open a scene that uses it, and then call Look before reading colours with At.
 * Several compare the picture's own state, such as its texture's handle or its list of twins,
 * before and after a step, so the order of the calls is part of what they test. The PNG test works
 * on bytes alone and uses no scene.
 */
#include "engine/content/built_in_content.h"
#include "engine/content/content_error.h"
#include "engine/content/content_files.h"
#include "engine/render/pixels.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "support/screen_test.h"

namespace engine {
namespace {

using test::Shows;

class PictureTest : public test::ScreenTest {};

TEST_F(PictureTest, IsFoundByNameWithItsTrimmedSizeAndPixels) {
  EXPECT_THAT(Resources::Names<Picture>("drawing/shapes"), testing::Contains("drawing/shapes/post"));
  EXPECT_FALSE(Resources::Find<Picture>("drawing/shapes/nothing"));
  // The size is that of the trimmed picture in world units, so a little slack is left for edges
  // that fall between pixels.
  EXPECT_LT(glm::distance(Resources::Load<Picture>("drawing/shapes/post")->Size(), Vec2(0.5f, 1.5f)), 0.04f);
  const Pixels pixels = Resources::Load<Picture>("drawing/shapes/quarters")->ReadPixels();
  // Rows count from the bottom: the first pixel is the blue lower left quarter, the last one the
  // green upper right.
  EXPECT_THAT(pixels.At(0, 0), Shows(0x0000ff));
  EXPECT_THAT(pixels.At(pixels.width - 1, pixels.height - 1), Shows(0x00ff00));
}

TEST_F(PictureTest, ItsTextureEndsWithTheScene) {
  Show({"name: Post, SpriteRenderer: drawing/shapes/post"});
  // A weak pointer watches the texture without keeping it alive; a shared one would make the last
  // check fail by itself.
  const std::weak_ptr<Texture> texture = Named("Post")->Get<SpriteRenderer>()->GetPicture()->GetTexture();
  OpenScene("[]", "Next");
  EXPECT_TRUE(texture.expired());
}

TEST_F(PictureTest, ASceneChangeDecodesThePagesOfItsFirstPictureAndTheRestAfterIt) {
  // A copy of a sheet under another name is a page of its own.
  const auto baked = FixtureContent().back() / "drawing";
  WriteContent("twin.atlas", ReadWholeFile(baked / "shapes.atlas"));
  WriteContent("twin.0.webp", ReadWholeFile(baked / "shapes.0.webp"));
  Show({});
  WriteContent("Next.scene.yaml", R"(objects:
  - {name: Camera, Camera: {size: 2, background: '#000000'}}
  - {name: Shown, SpriteRenderer: drawing/shapes/white}
  - {name: Beside, at: [-2, 0], SpriteRenderer: drawing/hollow/dots}
  - {name: Later, at: [2, 0], active: false, SpriteRenderer: twin/white})");
  const SceneOperation load = Stage::Load("Next");
  // The old scene stays until the new one is built, and the loop below drives the loading by hand,
  // so no picture is drawn before the pages are checked.
  load.CloseOthersOnceBuilt();
  while (!load.IsDone()) detail::AdvanceSceneOperations(true);
  const auto page = [](std::string_view name) {
    return Named(name)->Get<SpriteRenderer>()->GetPicture()->GetTexture();
  };
  // All three pages are held at this point, even that of the inactive object; the first look then
  // tells them apart.
  for (const char* name : {"Shown", "Beside", "Later"}) EXPECT_TRUE(page(name)->IsHeld()) << name;

  Look();
  EXPECT_THAT(At(0, 0), Shows(0xffffff));
  EXPECT_TRUE(page("Beside")->Handle());
  // Its object is inactive, so the look had no need of this page, and it is no longer held.
  EXPECT_FALSE(page("Later")->IsHeld());
  // Shown at once, it is waited for rather than left out.
  Named("Later")->SetActive(true);
  Look();
  EXPECT_THAT(At(2, 0), Shows(0xffffff));
}

TEST_F(PictureTest, KnowsOfACopyThatAnotherFileBakesAfterItWasFirstDrawn) {
  const auto page = Texture::FromPixels(Pixels::Filled(4, 4, Color::Hex(0xffffff)));
  const Picture original({.name = "lender/spark", .texture = page, .area = {Vec2(0), Vec2(4)}});
  const Picture other({.name = "lender/other", .texture = page, .area = {Vec2(0), Vec2(4)}});
  // Asked before the twin exists, so that an answer of no which was remembered for good would fail
  // the check after AddTwin.
  EXPECT_FALSE(original.MayHaveTwins());
  EXPECT_FALSE(other.MayHaveTwins());

  // The link is made by name: twinOf matches the name of original. The other picture shares the
  // same page and must still report no twins, so a shared texture is not enough.
  const auto copy = std::make_shared<const Picture>(Picture::Definition{
      .name = "borrower/spark", .texture = page, .area = {Vec2(0), Vec2(4)}, .twinOf = "lender/spark"});
  Picture::AddTwin(copy);
  EXPECT_TRUE(original.MayHaveTwins());
  EXPECT_FALSE(other.MayHaveTwins());
  ASSERT_EQ(original.Twins().size(), 1U);
  EXPECT_EQ(original.Twins()[0], copy);
}

TEST_F(PictureTest, OneMadeFromBytesCanBeUpdatedToAnySize) {
  Pixels pixels = Pixels::Filled(100, 100, Color::Hex(0xff0000, 0.5f));
  pixels.SavePng(Folder() / "icon.png");
  const auto picture = Picture::FromBytes(ReadWholeFile(Folder() / "icon.png"), "icon");
  Show({"name: Icon, SpriteRenderer: {}"});
  Named("Icon")->Get<SpriteRenderer>()->SetPicture(picture);
  Look();
  // Red at half alpha over the black background gives 0.5 * 255, about 0x80.
  EXPECT_THAT(At(0.4f, 0.4f), Shows(0x800000));
  for (const auto& [side, color] : {std::pair(100, 0x00ff00), std::pair(7, 0x0000ff)}) {
    // The renderer keeps the same picture and is not told of the change. With 7 pixels a side it
    // must still cover the point 0.4 units from the centre, so the size in the world does not
    // shrink with the pixels.
    picture->Update(Pixels::Filled(side, side, Color::Hex(color)));
    Look();
    EXPECT_THAT(At(0.4f, 0.4f), Shows(color));
  }
}

TEST_F(PictureTest, OpaqueUpdatesGiveBackTheirPixelsAndAHalfClearPatchStillBlends) {
  const auto picture = Picture::FromPixels(Pixels::Filled(100, 100, Color::Hex(0xff0000)));
  Show({"name: Icon, SpriteRenderer: {}"});
  Named("Icon")->Get<SpriteRenderer>()->SetPicture(picture);
  Look();
  // Update hands back the pixels it replaces, here the red ones from the first look, exact to the
  // value.
  const Pixels red = picture->Update(Pixels::Filled(100, 100, Color::Hex(0x00ff00)), /*opaque=*/true);
  EXPECT_EQ(red.At(3, 3), Color::Hex(0xff0000));
  Look();
  EXPECT_THAT(At(0.4f, 0.4f), Shows(0x00ff00));
  // Once a patch that is not opaque is written over the whole, it is multiplied by its alpha again.
  picture->GetTexture()->Write(Vec2(0), Pixels::Filled(100, 100, Color::Hex(0x0000ff, 0.5f)));
  Look();
  // Blue at half alpha over black is 0x80. Were the texture still taken for opaque, the full 0xff
  // would show.
  EXPECT_THAT(At(0.4f, 0.4f), Shows(0x000080));
}

TEST_F(PictureTest, AMalformedOneNamesItsFileAndTheRestIsDrawn) {
  const auto baked = FixtureContent().back() / "drawing";
  const std::string page = ReadWholeFile(baked / "shapes.0.webp");
  WriteContent("torn.atlas", ReadWholeFile(baked / "shapes.atlas"));
  // Three ways to be malformed: a page cut in half, a few bytes that merely begin like a PNG, and
  // an empty file.
  for (const std::string& bytes : {page.substr(0, page.size() / 2), std::string("\x89PNG?"), std::string()}) {
    WriteContent("torn.0.webp", bytes);
    Restart();
    // The second object uses a sound page, to show that one bad page does not keep others from
    // being drawn.
    Show({"name: Torn, SpriteRenderer: torn/white", "at: [2, 0], SpriteRenderer: drawing/shapes/white"});
    EXPECT_TRUE(TookError("torn.0.webp"));
    Look();
    EXPECT_THAT(At(0, 0), Shows(0x000000));
    EXPECT_FALSE(Named("Torn")->Get<SpriteRenderer>()->GetPicture()->GetTexture()->Handle());
    EXPECT_THAT(At(2, 0), Shows(0xffffff));
  }
  WriteContent("odd.atlas", "pages: [[8, 8]]\npictures: {a: {page: 0, area: [0, 0, 9, 9], bounds: [0, 0, 1, 1]}}");
  OpenScene("[{SpriteRenderer: odd/a}]");
  EXPECT_TRUE(TookError("odd.atlas:2"));
}

TEST(PngPicture, IsReadWithBytesAfterItsEndAndRefusedWhenAChunkRunsPastTheFile) {
  const auto file = std::filesystem::temp_directory_path() / "nombo-png-test.png";
  Pixels::Filled(3, 2, Color{1, 0, 0, 1}).SavePng(file);
  const std::string png = ReadWholeFile(file);
  std::filesystem::remove(file);
  // A chunk's length and type, then a length that asks for gigabytes which the file does not hold.
  const std::string huge = std::string("\x73\x48\x00\x27", 4) + "IDAT" + "x";
  // The closing IEND chunk is 12 bytes: a length, a type and a checksum of four bytes each, with
  // no data. Without it, another chunk can be put in its place.
  const std::string beforeEnd = png.substr(0, png.size() - 12);
  // Bytes after the end chunk are ignored, but a chunk that claims more than is left must throw,
  // with or without further bytes behind it. The last case cuts into the checksum of the end
  // chunk.
  for (const auto& [bytes, readable] : std::vector<std::pair<std::string, bool>>{
           {png, true},
           {png + "trailing bytes after the end", true},
           {beforeEnd + huge, false},
           {beforeEnd + huge + "1234", false},
           {png.substr(0, png.size() - 2), false},
       }) {
    if (readable) {
      EXPECT_THAT(Pixels::Decode(bytes, "red.png").At(2, 1), test::Shows(0xff0000));
    } else {
      EXPECT_THROW(Pixels::Decode(bytes, "red.png"), ContentError) << bytes.size();
    }
  }
}

TEST_F(PictureTest, AnIndexReadsTheSameHowEverItIsWritten) {
  // The baker's own layout is read by a quicker way than any other; a blank line takes it off that way.
  const auto baked = FixtureContent().back() / "drawing";
  for (const std::string name : {"shapes", "hollow"}) {
    // Both the full and the small sheets are rewritten, so that either size has its counterpart.
    for (const std::string size : {"", ".small"}) {
      std::string index = ReadWholeFile(baked / (name + size + ".atlas"));
      // The blank line goes in after the first line. If there were no line break, npos + 1 would
      // wrap to 0 and it would go in front.
      index.insert(index.find('\n') + 1, "\n");
      WriteContent("rewritten-" + name + size + ".atlas", index);
      WriteContent("rewritten-" + name + size + ".0.webp", ReadWholeFile(baked / (name + size + ".0.webp")));
    }
  }
  Restart();
  for (const std::string name : {"shapes", "hollow"}) {
    const std::vector<std::string> ids = Resources::Names<Picture>("drawing/" + name);
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) {
      SCOPED_TRACE(id);
      const Asset<Picture> quick = Resources::Load<Picture>(id);
      // Swaps the folder for the prefix: drawing/shapes/post becomes rewritten-shapes/post.
      const Asset<Picture> general = Resources::Load<Picture>("rewritten-" + id.substr(id.find('/') + 1));
      EXPECT_EQ(quick->Bounds(), general->Bounds());
      EXPECT_EQ(quick->PixelSize(), general->PixelSize());
      // The two coordinates differ, so that exchanged axes would be noticed.
      EXPECT_EQ(quick->ToTexture(Vec2(0.25f, 0.75f)), general->ToTexture(Vec2(0.25f, 0.75f)));
      EXPECT_EQ(quick->Slices(), general->Slices());
      EXPECT_EQ(quick->IsOpaque(), general->IsOpaque());
      EXPECT_TRUE(std::ranges::equal(quick->Cover(), general->Cover()));
      EXPECT_TRUE(std::ranges::equal(quick->Cores(), general->Cores()));
    }
  }
  // Two empty lists are equal as well. This and the next check make sure that the comparisons
  // above had some cores and covers to compare.
  EXPECT_GT(Resources::Load<Picture>("drawing/shapes/slant")->Cores().size(), 2u);
  EXPECT_TRUE(std::ranges::any_of(Resources::Names<Picture>("drawing/hollow"), [](const std::string& id) {
    return !Resources::Load<Picture>(id)->Cover().empty();
  }));
}

}  // namespace
}  // namespace engine
