/*
 * Compares sound sources with the hashes that were recorded when their clips were rendered. Each
 * source file is wrapped with the `rendered.yaml` beside it, and a check for its kind rebuilds the
 * text that each clip came from and passes it to `Expect`, which logs a clip that is absent or out
 * of date. The rebuilt text must match what the renderer hashed byte for byte, so its brackets,
 * line breaks and order are part of the contract. The sound groups are read from the same sources,
 * without the records.
 */
#include "playtest/sound_records.h"

#include "engine/audio/sound_clip.h"
#include "engine/core/log.h"
#include "engine/storage/sha256.h"

namespace playtest {
namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr std::string_view kSources = "Sounds/Sources";
constexpr size_t kHashDigits = 16;

struct Language {
  std::string_view code;
  std::string_view folder;
};
constexpr Language kLanguages[] = {{"en", "MultiLanguage/English"}, {"ru", "MultiLanguage/Russian"}};
constexpr std::string_view kNoLanguage = "NonLanguage";

// The recorded hashes must be cut to the same length, or no comparison would match.
std::string Hash(std::string_view bytes) { return Sha256(bytes).substr(0, kHashDigits); }

/// A value without its layout, and without one key of its top map.
std::string TextOf(const Data& value, std::string_view without = {}) {
  std::string text;
  if (value.IsMap()) {
    // The excluded key isn't handed down, so a key of that name deeper in the value still counts.
    // Entries keep their order: `{a: 1, b: [2]}` becomes the lines `{`, `a`, `1`, `b`, `[`, `2`,
    // `]`, `}`.
    for (const auto& [key, item] : value.Entries()) text += key.Text() == without ? "" : TextOf(key) + TextOf(item);
    return "{\n" + text + "}\n";
  }
  if (value.IsList()) {
    for (const Data& item : value.Items()) text += TextOf(item);
    return "[\n" + text + "]\n";
  }
  return (value ? value.Text() : "") + "\n";
}

/// A source file, and what was rendered from its folder.
class Source {
 public:
  explicit Source(fs::path file) : _file(std::move(file)) {
    // Without a record `_rendered` stays empty, and each clip expected from this source is then
    // reported as never rendered.
    if (const fs::path record = _file.parent_path() / "rendered.yaml"; fs::exists(record)) {
      _rendered = Data::ReadFile(record);
    }
  }

  const fs::path& File() const { return _file; }

  /// Checks the clip that should have been rendered from this text.
  void Expect(std::string_view folder, const std::string& name, const std::string& text) const {
    const std::string clip = fmt::format("{}/{}{}", folder, name, SoundClip::kSuffix);
    const auto file = Content().Find("Sounds/" + clip, "");
    const Data entry = _rendered[clip];
    if (!file || !entry) return Report(clip, "was never rendered");
    // A clip whose bytes differ from the recorded ones was replaced after rendering. It is taken
    // for a recording, so a change in its source text doesn't make it stale.
    const bool isRecording = Hash(ReadWholeFile(file->path)) != entry.At("clip").Text();
    if (!isRecording && Hash(text) != entry.At("source").Text()) Report(clip, "is stale");
  }

 private:
  void Report(std::string_view clip, std::string_view problem) const {
    Log::Error("{}: {} {}; run scripts/render-sounds", _file.string(), clip, problem);
  }

  fs::path _file;
  Data _rendered;
};

void CheckLine(const Source& source, const Data& cast, const Data::Entry& record) {
  const auto& [name, line] = record;
  const Data speaker = line.Blame([&] { return cast.At("speakers"); })[line.At("who").Text()];
  const Data mood = cast["moods"][line["mood"].Or<std::string>("plain")];
  if (!speaker || !mood) line.Fail(fmt::format("speakers.yaml lacks the speaker or the mood of '{}'", name.Text()));
  // A line without beats gives the same text as one with an empty list, so adding an empty `beats`
  // changes no hash.
  const std::string beats = line["beats"] ? TextOf(line["beats"]) : "[\n]\n";

  for (const auto& [code, folder] : kLanguages) {
    const Data words = line[code];
    if (!words || words.Text().empty()) line.Fail(fmt::format("'{}' lacks the language '{}'", name.Text(), code));
    // The speaker's entry for the language, the mood, the words and the beats are hashed together,
    // so a change to a shared speaker or mood makes every rendered line that uses it stale.
    source.Expect(folder, name.Text(), "[\n" + TextOf(speaker.At(code)) + TextOf(mood) + TextOf(words) + beats + "]\n");
  }
}

void CheckLines(const Source& source) {
  const auto speakers = Content().Find(fmt::format("{}/speakers", kSources), ".yaml");
  const Data cast = speakers ? Data::ReadFile(speakers->path) : Data();
  for (const Data::Entry& record : Data::ReadFile(source.File()).Entries()) {
    // Guarded line by line, so that a faulty line is reported and the others are still checked.
    Guarded("Checking a line", [&] { CheckLine(source, cast, record); });
  }
}

void CheckEffects(const Source& source) {
  for (const auto& [name, effect] : Data::ReadFile(source.File()).Entries()) {
    // The top `for` key is left out of the hash, so editing it doesn't call for a new rendering.
    source.Expect(kNoLanguage, name.Text(), TextOf(effect, "for"));
  }
}

void CheckTune(const Source& source) {
  // The added line break gives the tune the same form as a plain value has in `TextOf`.
  source.Expect(kNoLanguage, source.File().stem(), ReadWholeFile(source.File()) + "\n");
}

void CheckEach(std::string_view suffix, void (*check)(const Source&)) {
  for (const ContentFile& file : Content().List(kSources, suffix)) {
    Guarded("Checking a sound's source", [&] { check(Source(file.path)); });
  }
}

}  // namespace

void CheckSoundRecords() {
  CheckEach("/lines.yaml", &CheckLines);
  CheckEach("/effects.yaml", &CheckEffects);
  CheckEach(".abc", &CheckTune);
}

// The kinds are read in the order lines, effects, tunes, and a later entry replaces an earlier one
// of the same name.
std::map<std::string, std::string> SoundGroups() {
  std::map<std::string, std::string> groups;
  const auto each = [&](std::string_view suffix, const std::function<void(const fs::path&)>& take) {
    for (const ContentFile& file : Content().List(kSources, suffix)) {
      Guarded("Reading a sound's source", [&] { take(file.path); });
    }
  };
  each("/lines.yaml", [&](const fs::path& file) {
    for (const auto& [name, line] : Data::ReadFile(file).Entries()) groups[name.Text()] = "voice";
  });
  each("/effects.yaml", [&](const fs::path& file) {
    for (const auto& [name, effect] : Data::ReadFile(file).Entries()) {
      groups[name.Text()] = effect["loop"] ? "ambience" : "effect";
    }
  });
  each(".abc", [&](const fs::path& file) { groups[file.stem().string()] = "music"; });
  return groups;
}

}  // namespace playtest
