// Every input that a fuzzer once found to break a reader of outside data, read again as the fuzzer read it. Under the
// sanitizers, which `.ci/run` uses, a crash, a leak or an allocation of a gigabyte fails here as it did there.

#include <filesystem>

#include "engine/content/built_in_content.h"
#include "engine/content/content_files.h"
#include "framework/module.h"
#include "fuzz/readers.h"
#include "support/app_test.h"

namespace test {
namespace {

class FuzzFindings : public AppTest {
 protected:
  void SetUp() override {
    for (const auto& [file, text] : fuzz::kBundleStorageSettings) WriteContent(file, text);
    AppTest::SetUp();
  }
  void Configure(engine::AppOptions& /*options*/, engine::Registry& registry) override { QEL::Register(registry); }
};

TEST_F(FuzzFindings, AreReadSoundly) {
  const std::pair<const char*, bool (*)(std::string_view)> readers[] = {
      {"save", fuzz::ReadSave},         {"text_table", fuzz::ReadTextTable}, {"bundle", fuzz::ReadBundle},
      {"manifest", fuzz::ReadManifest}, {"store_page", fuzz::ReadStorePage},
  };
  for (const auto& [reader, read] : readers) {
    const auto folder = engine::FixtureContent().front() / "fuzz" / reader;
    if (!std::filesystem::exists(folder)) continue;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
      EXPECT_TRUE(read(engine::ReadWholeFile(file.path()))) << file.path().filename();
    }
  }
  std::ignore = TookError("");  // a reader logs what it refuses
}

}  // namespace
}  // namespace test
