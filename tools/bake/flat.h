#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// Whether a scene's or template's text marks anything to be flattened, at a glance.
bool Flattens(const std::string& text);

/// Bakes each object that the scene or template file marks `flatten: true`, with all below it, into one picture of
/// `index` and its small twin, named after the object, unless they are up to date. Its pictures are looked for under
/// `content`. Answers the files that make up the atlas. Throws a `Fault` for what cannot be flattened.
std::vector<std::filesystem::path> BakeFlat(const std::filesystem::path& source, const std::filesystem::path& index,
                                            const std::filesystem::path& content);

}  // namespace bake
