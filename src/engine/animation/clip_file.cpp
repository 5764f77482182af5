/*
 * Keeps the clips of one file or map as pieces, each turned into `Data` no sooner than `Written`
 * asks for it. `Load` prefers the entries of the baked tree, then cuts the text at its unindented
 * keys, and parses the whole file at once when neither works. `Written` fills a piece in place, so
 * later calls answer from what it kept.
 */
#include "engine/animation/clip_file.h"

#include <algorithm>

namespace engine {
namespace {

bool IsBlankOrComment(std::string_view line) { return Trimmed(line).empty() || Trimmed(line).starts_with('#'); }

/// The key that an unindented line begins with; empty unless it is a plain one.
std::string_view PlainKey(std::string_view line) {
  constexpr std::string_view kSpecial = "\"'{}[]-?&*!%\t\xEF";
  const size_t colon = line.find(':');
  if (colon == std::string_view::npos || kSpecial.find(line[0]) != std::string_view::npos) return {};
  // The colon must end the line or have a space after it: `run: 1` gives `run`, while `a:b: 1`
  // gives nothing.
  const bool endsKey = colon + 1 == line.size() || line[colon + 1] == ' ';
  return endsKey ? Trimmed(line.substr(0, colon)) : std::string_view();
}

}  // namespace

Asset<ClipFile> ClipFile::Load(const ContentFile& file) {
  const auto clips = std::make_shared<ClipFile>();
  clips->_path = file.path.string();
  const std::string text = ReadWholeFile(file.path);
  if (std::optional<std::string> tree = Content().BakedTree(file.path)) {
    const auto baked = std::make_shared<const std::string>(*std::move(tree));
    if (auto entries = Data::FromTreeByEntries(baked, text, clips->_path)) {
      for (auto& [name, read] : *entries) clips->_pieces.push_back({.name = name.Text(), .read = std::move(read)});
      return clips;
    }
  }
  // A failed cut may leave some pieces in `clips`, so that object is dropped and the file parsed
  // afresh as a whole.
  return clips->CutUp(text) ? clips : FromMap(Data::Parse(text, clips->_path));
}

Asset<ClipFile> ClipFile::FromMap(const Data& clips) {
  const auto file = std::make_shared<ClipFile>();
  for (const auto& [name, clip] : clips.Entries()) file->_pieces.push_back({.name = name.Text(), .data = clip});
  return file;
}

bool ClipFile::CutUp(std::string_view text) {
  int number = 0;
  for (const std::string_view line : Split(text, '\n')) {
    ++number;
    if (!IsBlankOrComment(line)) {
      if (line.find('*') != std::string_view::npos) return false;  // it may repeat a part of another clip
      if (line[0] != ' ' || _pieces.empty()) {
        const std::string_view name = line[0] == ' ' ? "" : PlainKey(line);
        if (name.empty() || Has(name)) return false;
        _pieces.push_back({.name = std::string(name), .line = number});
      }
    }
    // Comments and blank lines join the clip above, so that a line of a piece is as far from the
    // piece's first as in the file.
    if (!_pieces.empty()) _pieces.back().text.append(line).push_back('\n');
  }
  return true;
}

std::vector<std::string> ClipFile::ClipNames() const {
  std::vector<std::string> names;
  names.reserve(_pieces.size());
  for (const Piece& piece : _pieces) names.push_back(piece.name);
  return names;
}

bool ClipFile::Has(std::string_view name) const {
  return std::ranges::find(_pieces, name, &Piece::name) != _pieces.end();
}

Data ClipFile::Written(std::string_view name) const {
  // The caller makes sure that the clip is there, as the search result is used unchecked.
  Piece& piece = *std::ranges::find(_pieces, name, &Piece::name);
  if (piece.read) piece.data = std::exchange(piece.read, nullptr)();
  if (!piece.text.empty()) {
    piece.data = Data::Parse(piece.text, _path, piece.line)[name];
    // Emptied after a parse that went through; if it throws, the text is still there for the next
    // call.
    piece.text = std::string();
  }
  return piece.data;
}

void Codec<ClipFiles>::Read(const Data& data, ClipFiles& clips) {
  clips.files.clear();
  for (const Data& item : data.OneOrMany()) {
    clips.files.push_back(item.IsText() ? item.As<Asset<ClipFile>>() : ClipFile::FromMap(item));
  }
}

}  // namespace engine
