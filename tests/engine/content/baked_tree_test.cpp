#include <gmock/gmock.h>

#include <fstream>

#include "engine/content/content_files.h"
#include "engine/content/fields.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

/// Every value with its kind and line, so that two readings can be compared whole.
std::string Outline(const Data& data) {
  if (!data) return "~";
  std::string line;
  try {
    data.Fail("");
  } catch (const ContentError& error) {
    line = std::string(error.what()).substr(0, std::string(error.what()).find(": "));
  }
  if (data.IsText()) return "'" + data.Text() + "'" + line;
  std::string outline = data.IsList() ? "[" : "{";
  if (data.IsList()) {
    for (const Data& item : data.Items()) outline += Outline(item) + ", ";
  } else {
    for (const auto& [key, value] : data.Entries()) outline += Outline(key) + ": " + Outline(value) + ", ";
  }
  return outline + (data.IsList() ? "]" : "}") + line;
}

constexpr std::string_view kYaml = R"(# a comment
name: Tub
at: [1, -2.5]
empty:
children:
  - &lid {name: Lid, tint: "#ff0000"}
  - *lid
  - |
    two
    lines
words: "Привет, ü"
)";

TEST(BakedTree, ReadsBackAsTheYamlDoesWithTheSameFileAndLines) {
  const std::string text(kYaml);
  const Data parsed = Data::Parse(text, "stand/tub.yaml");
  const std::optional<Data> baked = Data::FromTree(parsed.ToTree(text), text, "stand/tub.yaml");
  ASSERT_TRUE(baked);
  EXPECT_EQ(Outline(*baked), Outline(parsed));
  EXPECT_THAT(Outline(*baked), testing::HasSubstr("'Lid'stand/tub.yaml:6"));
  try {
    (*baked)["at"].Items()[1].As<int>();
    ADD_FAILURE() << "a fraction was read as a whole number";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), testing::StartsWith("stand/tub.yaml:3: "));
  }
}

TEST(BakedTree, ReadsAMapAnEntryAtATime) {
  const std::string text(kYaml);
  const Data parsed = Data::Parse(text, "tub.yaml");
  const auto tree = std::make_shared<const std::string>(parsed.ToTree(text));
  const auto entries = Data::FromTreeByEntries(tree, text, "tub.yaml");
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), parsed.Entries().size());
  for (size_t i = 0; i < entries->size(); ++i) {
    EXPECT_EQ(Outline((*entries)[i].key), Outline(parsed.Entries()[i].key));
    EXPECT_EQ(Outline((*entries)[i].read()), Outline(parsed.Entries()[i].value));
  }

  EXPECT_FALSE(Data::FromTreeByEntries(tree, text + " ", "tub.yaml"));
  EXPECT_FALSE(
      Data::FromTreeByEntries(std::make_shared<std::string>(tree->substr(0, tree->size() - 1)), text, "tub.yaml"));
  const std::string list = "[1, 2]";
  EXPECT_FALSE(Data::FromTreeByEntries(std::make_shared<std::string>(Data::Parse(list, "x").ToTree(list)), list, "x"));
}

TEST(BakedTree, IsRefusedForOtherTextOrWhenDamaged) {
  const std::string text(kYaml);
  const std::string tree = Data::Parse(text, "tub.yaml").ToTree(text);
  EXPECT_FALSE(Data::FromTree(tree, text + " ", "tub.yaml"));
  for (const size_t kept : {size_t{0}, size_t{10}, tree.size() / 2, tree.size() - 1}) {
    EXPECT_FALSE(Data::FromTree(tree.substr(0, kept), text, "tub.yaml")) << kept;
  }
  EXPECT_FALSE(Data::FromTree(tree + "x", text, "tub.yaml"));

  // Deeper than the reader goes: the YAML is then parsed instead.
  const std::string deep = std::string(200, '[') + std::string(200, ']');
  EXPECT_FALSE(Data::FromTree(Data::Parse(deep, "deep.yaml").ToTree(deep), deep, "deep.yaml"));
}

class BakedContent : public testing::Test {
 protected:
  void SetUp() override {
    _folder = fs::temp_directory_path() / ("baked-tree-" + std::to_string(::getpid()));
    fs::create_directories(_folder / "authored" / "stand");
    fs::create_directories(_folder / "baked" / "stand");
  }
  void TearDown() override { fs::remove_all(_folder); }

  void Write(const fs::path& file, std::string_view text) const { std::ofstream(_folder / file) << text; }
  /// A tree that stands for `text` but holds `held`, to see which of the two is read.
  void Bake(std::string_view text, std::string_view held) const {
    Write("baked/stand/tub.yaml.tree", Data::Parse(std::string(held), "x").ToTree(text));
  }
  Data Read() const {
    return ContentFiles({_folder / "authored", _folder / "baked"}).Read(_folder / "authored" / "stand" / "tub.yaml");
  }

  fs::path _folder;
};

TEST_F(BakedContent, TakesTheTreeOnlyWhileItMatchesTheFile) {
  Write("authored/stand/tub.yaml", "scoops: 3\n");
  Bake("scoops: 3\n", "scoops: 4\n");
  EXPECT_EQ(Read()["scoops"].As<int>(), 4);

  Write("authored/stand/tub.yaml", "scoops: 5\n");
  EXPECT_EQ(Read()["scoops"].As<int>(), 5);

  Bake("scoops: 5\n", "{scoops: [1, 2, 3]}");
  fs::resize_file(_folder / "baked/stand/tub.yaml.tree", fs::file_size(_folder / "baked/stand/tub.yaml.tree") - 3);
  EXPECT_EQ(Read()["scoops"].As<int>(), 5);
}

TEST_F(BakedContent, AFileChangedToAFaultNamesItsFileAndLineDespiteAnOldTree) {
  Bake("scoops: 3\n", "scoops: 3\n");
  Write("authored/stand/tub.yaml", "# changed\nscoops: [3\n");
  try {
    Read();
    ADD_FAILURE() << "the fault went unseen";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr((_folder / "authored/stand/tub.yaml:").string()));
  }
  Write("authored/stand/tub.yaml", "# changed\nscoops: many\n");
  try {
    Read()["scoops"].As<int>();
    ADD_FAILURE() << "the fault went unseen";
  } catch (const ContentError& error) {
    EXPECT_THAT(error.what(), testing::StartsWith((_folder / "authored/stand/tub.yaml:2: ").string()));
  }
}

}  // namespace
