/*
 * Packs a few awkward entries and unpacks them again, then feeds spoiled or over-limit archives to
 * the reader and checks the exact error text.
 */
#include "engine/storage/zip.h"

#include <gmock/gmock.h>

#include "engine/content/content_error.h"

namespace {

using namespace engine;

// The explicit length 3 keeps the zero byte, where a plain literal would end at "a".
const ZipFiles kFiles = {{"../odd/имя", std::string("a\0b", 3)}, {"empty", ""}, {"long", std::string(5000, 'x')}};

TEST(ZipTest, FilesComeBackAsTheyWerePacked) {
  EXPECT_EQ(ReadZip(WriteZip(kFiles), "bundle"), kFiles);
  EXPECT_EQ(ReadZip(WriteZip({}), "bundle"), ZipFiles());
}

TEST(ZipTest, ADamagedOrOversizedArchiveIsRefusedByName) {
  const std::string good = WriteZip(kFiles);
  std::string altered = good;
  // std::size counts the literal's terminator, so the flipped bit lies in the second byte after
  // the name's first occurrence.
  altered[good.find("имя") + std::size("имя")] ^= 1;

  // The entries hold 3 + 0 + 5000 = 5003 bytes in 3 files, so each limit is exceeded by exactly
  // one.
  const std::tuple<std::string, ZipLimits, std::string> cases[] = {
      {"", {}, "bundle: it is empty"},
      {"<html>Not found</html>", {}, "bundle: it is not a whole zip archive"},
      {good.substr(0, good.size() - 10), {}, "bundle: it is not a whole zip archive"},
      {altered, {}, "bundle: '../odd/имя' is damaged"},
      {good, {.files = 2}, "bundle: it holds more than 2 files"},
      {good, {.bytes = 5002}, "bundle: it unpacks to more than 5002 bytes"},
  };
  for (const auto& [archive, limits, message] : cases) {
    EXPECT_THAT([&] { ReadZip(archive, "bundle", limits); }, testing::ThrowsMessage<ContentError>(message));
  }
}

}  // namespace
