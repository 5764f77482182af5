/*
 * Lays out a small sound library whose record matches its sources and clips, then changes a source
 * or a clip and runs `CheckSoundRecords` over the result. The tests share `WriteRenderedLibrary`
 * as their starting point and must call it before their own change, or it would write over that
 * change.
 */
#include "playtest/sound_records.h"

#include "engine/storage/sha256.h"
#include "support/app_test.h"

namespace {

class SoundRecordsTest : public test::AppTest {
 protected:
  void Configure(engine::AppOptions& options, engine::Registry& /*registry*/) override { options.content.resize(1); }

  /// The source hashes are the renderer's own, from the examples in docs/content/sounds.md.
  void WriteRenderedLibrary() {
    // Every clip below holds the bytes "rendered", so one hash, cut to its first 16 hex digits,
    // serves all three records.
    const std::string clip = engine::Sha256("rendered").substr(0, 16);
    Write("Sources/speakers.yaml",
          "{speakers: {girl: {en: &v {voice: slt-hts, pitch: 280}, ru: *v}}, moods: {plain: {}}}");
    Write("Sources/game/lines.yaml", "hi: {who: girl, en: Hello!, ru: Hello!}");
    Write("Sources/game/effects.yaml", "pop: {for: a bubble, layers: [{tone: 400, length: 0.1}]}");
    std::string record;
    for (const auto& [path, source] : {std::pair("MultiLanguage/English/hi.opus", "58b2a4c00fffa3e0"),
                                       {"MultiLanguage/Russian/hi.opus", "58b2a4c00fffa3e0"},
                                       {"NonLanguage/pop.opus", "c1f6975d0f095af6"}}) {
      Write(path, "rendered");
      record += fmt::format("{}: {{source: {}, clip: {}}}\n", path, source, clip);
    }
    Write("Sources/game/rendered.yaml", record);
  }

  void Write(const std::string& file, std::string_view text) { WriteContent("resources/Sounds/" + file, text); }
};

TEST_F(SoundRecordsTest, AChangedSourceOrAMissingLanguageIsAnError) {
  const std::array<std::string, 3> cases[] = {
      {"lines.yaml", "hi: {who: girl, en: Hello!, ru: Other}", "Russian/hi.opus is stale"},
      {"lines.yaml", "hi: {who: girl, en: Hello!}", "lines.yaml:1: 'hi' lacks the language 'ru'"},
      {"effects.yaml", "pop: {layers: [{tone: 401, length: 0.1}]}", "pop.opus is stale"},
      {"waltz.abc", "X:1", "waltz.opus was never rendered"},
  };
  // The library is written again for each case, which undoes the last change to a YAML file but
  // wouldn't remove an added one, so the case that adds `waltz.abc` comes last.
  for (const auto& [file, text, error] : cases) {
    WriteRenderedLibrary();
    Write("Sources/game/" + file, text);
    playtest::CheckSoundRecords();
    EXPECT_TRUE(TookError(error));
  }
}

// The clip's bytes no longer match the hash in its record, so the changed tone, 401 for 400,
// doesn't make it stale.
TEST_F(SoundRecordsTest, ARecordingIsNeverStale) {
  WriteRenderedLibrary();
  Write("Sources/game/effects.yaml", "pop: {layers: [{tone: 401}]}");
  Write("NonLanguage/pop.opus", "recorded");
  playtest::CheckSoundRecords();
}

}  // namespace
