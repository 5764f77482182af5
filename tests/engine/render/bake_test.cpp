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
    const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("bake");
    const std::string command =
        fmt::format("cd '{}' && '{}' content/art content 2>faults", Folder().string(), baker.string());
    const bool failed = std::system(command.c_str()) != 0;
    const std::string faults = ReadWholeFile(Folder() / "faults");
    EXPECT_EQ(failed, !faults.empty());
    return faults;
  }

  fs::path Baked(const std::string& file) const { return Folder() / "content" / file; }
};

TEST_F(BakeTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
  for (const char* name : {"kept", "changed", "gone"}) WriteArt(name, "<g id='dot'><circle r='50'/></g>");
  ASSERT_EQ(Bake(), "");
  const auto bakedAt = fs::last_write_time(Baked("kept.0.webp"));

  WriteArt("changed", "<g id='dot'><circle r='100'/></g><g id='_paper'><circle r='9'/></g>");
  fs::remove(Baked("art/gone.svg"));
  ASSERT_EQ(Bake(), "");
  EXPECT_TRUE(fs::last_write_time(Baked("kept.0.webp")) == bakedAt);
  EXPECT_NEAR(Resources::Load<Picture>("changed/dot")->Size().x, 2, 0.03f);
  EXPECT_THAT(Resources::Names<Picture>("changed"), testing::ElementsAre("changed/dot"));
  EXPECT_FALSE(fs::exists(Baked("gone.atlas")) || fs::exists(Baked("gone.0.webp")));
}

TEST_F(BakeTest, AFaultNamesItsFileAndLine) {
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

}  // namespace
}  // namespace engine
