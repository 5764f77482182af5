/*
 * Searches the program's own `src` folder for sound names and logs each one that the content
 * doesn't hold. The known names are collected once, then every header and source file is read line
 * by line and matched against three patterns. A name that fits several patterns on one line is
 * reported once for that line.
 */
#include "playtest/sounds_in_code.h"

#include <re2/re2.h>

#include <set>

#include "engine/audio/sound_clip.h"
#include "engine/content/built_in_content.h"
#include "engine/engine.h"

namespace playtest {
namespace {

using namespace engine;

std::set<std::string> NamesOfAllSounds() {
  std::set<std::string> names;
  // Only the part after the last slash is kept; without a slash, `npos + 1` is 0 and the whole
  // path stays.
  for (const std::string& path : Resources::Names<SoundClip>("")) names.insert(path.substr(path.rfind('/') + 1));
  return names;
}

std::set<std::string> SoundsNamedIn(std::string_view line) {
  static const RE2 mentions[] = {
      RE2(R"re("((?:n|fx|vk|ow|mv|dv|ep|uv)-[\w-]*\w)")re"),
      RE2(R"re((?:PlaySound|PlayMusic|GetSoundByName)\("([^"]+)"[,)])re"),
      RE2(R"re(\bk\w*(?:Sound|Voice|Line|Music)(?:\[\])? = "([^"/]+)";)re"),
  };
  std::set<std::string> names;
  for (const RE2& mention : mentions) {
    re2::StringPiece rest(line.data(), line.size());
    // Each match moves `rest` past itself, so the loop finds every mention and ends.
    for (std::string name; RE2::FindAndConsume(&rest, mention, &name);) names.insert(name);
  }
  return names;
}

}  // namespace

void CheckSoundsInCode() {
  const std::set<std::string> sounds = NamesOfAllSounds();
  const ContentFiles sources({BuiltInContent().front().parent_path() / "src"});
  for (const char* suffix : {".h", ".cpp"}) {
    for (const ContentFile& file : sources.List("", suffix)) {
      const std::string text = ReadWholeFile(file.path);
      int number = 0;
      for (const std::string_view line : Split(text, '\n')) {
        ++number;
        for (const std::string& name : SoundsNamedIn(line.substr(0, line.find("//")))) {
          if (!sounds.contains(name)) Log::Error("{}:{}: there is no sound '{}'", file.path.string(), number, name);
        }
      }
    }
  }
}

}  // namespace playtest
