/*
 * Turns typed values into text with a checksum and back, and keeps two copies of it on the disk.
 * Writing builds the whole text first, then replaces the main file and after it the spare. Reading
 * takes the main file, and turns to the spare when that is absent or fails its checks. A failed
 * copy is renamed out of the way; if even that fails, the object remembers it and refuses to
 * write.
 */
#include "engine/storage/save_file.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/storage/atomic_file.h"
#include "engine/storage/sha256.h"

// One value a line, "TYPE KEY VALUE", and then "sha256 " with the hash of all that stands before it.
// In keys and texts, spaces, control characters and '%' are written as '%' and two hexadecimal digits.

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Escape(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) {
    // Keeps spaces and line breaks free to separate words and lines: "a b%" becomes "a%20b%25".
    // The byte is unsigned so that those of UTF-8 letters compare above the space and pass through
    // unchanged.
    text += byte <= ' ' || byte == '%' ? fmt::format("%{:02x}", byte) : std::string(1, static_cast<char>(byte));
  }
  return text;
}

template <class T, class... Base>
T ParseNumber(std::string_view text, Base... base) {
  T number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
  // The number must use up the whole text, so "12x" and an empty text are both refused.
  if (error != std::errc() || end != text.data() + text.size()) throw std::runtime_error("a number is malformed");
  return number;
}

std::string Unescape(std::string_view text) {
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      // A '%' at the very end leaves an empty text here, which `ParseNumber` refuses.
      bytes += static_cast<char>(ParseNumber<unsigned char>(text.substr(i + 1, 2), 16));
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

std::string FormatLine(std::string_view key, const SavedValue& value) {
  if (const int* number = std::get_if<int>(&value)) return fmt::format("int {} {}\n", Escape(key), *number);
  // fmt prints the shortest digits that read back as the same float, so saving loses no precision.
  if (const float* number = std::get_if<float>(&value)) return fmt::format("float {} {}\n", Escape(key), *number);
  return fmt::format("text {} {}\n", Escape(key), Escape(std::get<std::string>(value)));
}

SavedValue ParseValue(std::string_view type, std::string_view text) {
  if (type == "int") return ParseNumber<int>(text);
  if (type == "float") return ParseNumber<float>(text);
  if (type == "text") return Unescape(text);
  throw std::runtime_error("a value is of an unknown type");
}

std::string ChecksumLine(std::string_view lines) { return "sha256 " + Sha256(lines) + "\n"; }

SavedValues Parse(std::string_view text) {
  // The last match is the one that counts, because a key "sha256" puts the same characters into a
  // line. Without a match, `lines` is the whole text and the empty rest fails the comparison.
  const std::string_view lines = text.substr(0, text.rfind("sha256 "));
  if (text.substr(lines.size()) != ChecksumLine(lines)) throw std::runtime_error("its checksum is wrong");

  SavedValues values;
  for (const std::string_view line : Split(lines, '\n')) {
    if (line.empty()) continue;
    const std::vector<std::string_view> words = Split(line, ' ');
    if (words.size() != 3) throw std::runtime_error("a line is malformed");
    values[Unescape(words[1])] = ParseValue(words[0], words[2]);
  }
  return values;
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  // Looks at a link itself and not at its target, so a dangling link counts as present.
  return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

SaveFile::SaveFile(fs::path file) : _file(std::move(file)), _spare(_file.string() + ".spare") {}

SavedValues SaveFile::Read() {
  if (auto values = ReadCopy(_file)) return *values;
  return ReadCopy(_spare).value_or(SavedValues());
}

void SaveFile::Write(const SavedValues& values) const {
  if (!_inTheWay.empty()) throw std::runtime_error("the unreadable " + _inTheWay.string() + " is in the way");
  std::string text;
  for (const auto& [key, value] : values) text += FormatLine(key, value);
  text += ChecksumLine(text);
  // The spare is touched only after the main file is replaced; if the first write throws, the
  // spare keeps its earlier values.
  WriteFileAtomically(_file, text);
  WriteFileAtomically(_spare, text);
}

std::optional<SavedValues> SaveFile::ReadCopy(const fs::path& copy) {
  if (!Exists(copy)) return std::nullopt;
  // A failure to read and a failure to parse are treated alike: either one sets the copy aside.
  try {
    return Parse(ReadWholeFile(copy));
  } catch (const std::exception& problem) {
    SetAside(copy, problem.what());
    return std::nullopt;
  }
}

void SaveFile::SetAside(const fs::path& copy, std::string_view problem) {
  fs::path aside;
  // The empty path forces a first round, and then the number climbs past names in use. With
  // "unreadable-1" taken, the copy becomes "unreadable-2", and the earlier one is kept.
  for (int number = 1; aside.empty() || Exists(aside); ++number) {
    aside = fmt::format("{}.unreadable-{}", copy.string(), number);
  }
  std::error_code error;
  fs::rename(copy, aside, error);
  // From here on `Write` throws, so the bytes that could not be moved are not overwritten.
  if (error) _inTheWay = copy;
  Log::Warning("The save {} cannot be read ({}); it is kept as {}", copy.string(), problem,
               (error ? copy : aside).string());
}

}  // namespace engine
