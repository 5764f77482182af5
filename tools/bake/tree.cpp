/*
 * Keeps a parsed tree beside its YAML text, parsing again only when the stored tree does not load
 * for the present text.
 */
#include "bake/tree.h"

#include "engine/content/content_files.h"
#include "engine/storage/atomic_file.h"

namespace bake {

namespace fs = std::filesystem;

bool BakeTree(const fs::path& source, const fs::path& tree) {
  const std::string text = engine::ReadWholeFile(source);
  std::error_code missing;
  if (fs::is_regular_file(tree, missing) &&
      engine::Data::FromTree(engine::ReadWholeFile(tree), text, source.string())) {
    return true;
  }
  std::string parsed;
  try {
    parsed = engine::Data::Parse(text, source.string()).ToTree(text);
  } catch (const engine::ContentError&) {
    // A tree left from an earlier text must not outlive a failed parse.
    fs::remove(tree, missing);
    return false;
  }
  engine::WriteFileAtomically(tree, parsed);
  return true;
}

}  // namespace bake
