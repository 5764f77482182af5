// bake SOURCE OUTPUT: turns every SVG file under one folder into an atlas under the other, and every YAML file into
// its parsed tree; scenery marked to be flattened becomes one picture.
// bake --bundles CONTENT ROOT PLATFORM [VERSION]: packs the content bundles for a server; see docs/bundles.md.
// bake --pack OUTPUT FOLDER: copies the pages of the atlases, packed as small as they go, for the installed game.

#include <fmt/core.h>

#include <algorithm>
#include <optional>
#include <set>

#include "bake/atlas.h"
#include "bake/bundles.h"
#include "bake/flat.h"
#include "bake/pack.h"
#include "bake/parallel.h"
#include "bake/sheet.h"
#include "bake/tree.h"

namespace {

namespace fs = std::filesystem;

struct Job {
  fs::path content;
  fs::path source;
  fs::path target;  ///< an atlas's index, or a tree
  /// Whether it flattens a scene's or template's objects, in place of baking a sheet or a tree.
  bool flat = false;
  std::vector<fs::path> outputs;
  std::string fault;
};

constexpr std::string_view kScene = ".scene.yaml";
constexpr std::string_view kTemplate = ".template.yaml";
/// The folder of flattened pictures, which the game looks in by the name of their scene or template.
constexpr std::string_view kFlat = "flat";

/// What the game calls a scene or a template: a scene by its file alone, and a template by its path, which leaves out
/// the folder of what the code loads by a fixed name.
std::optional<std::string> NameOf(const fs::path& file, const fs::path& content) {
  const std::string path = file.lexically_relative(content).generic_string();
  if (path.ends_with(kScene))
    return file.filename().string().substr(0, file.filename().string().size() - kScene.size());
  if (!path.ends_with(kTemplate)) return std::nullopt;
  const std::string name = path.substr(0, path.size() - kTemplate.size());
  return name.starts_with("resources/") ? name.substr(std::string_view("resources/").size()) : name;
}

std::vector<fs::path> FilesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

void Run(Job& job) {
  try {
    if (job.flat) {
      job.outputs = bake::BakeFlat(job.source, job.target, job.content);
    } else if (job.source.extension() == ".yaml") {
      if (bake::BakeTree(job.source, job.target)) job.outputs = {job.target};
    } else {
      job.outputs = bake::BakeAtlas(job.source, job.target, job.content);
    }
  } catch (const bake::Fault& fault) {
    job.fault = fmt::format("{}:{}: {}", job.source.string(), fault.line, fault.what());
  } catch (const std::exception& error) {
    job.fault = fmt::format("{}: {}", job.source.string(), error.what());
  }
}

/// Removes what was baked from art or data that is gone: an index with its pages, or a tree; never a file of anybody
/// else's.
void RemoveStale(const fs::path& output, const std::vector<Job>& jobs) {
  std::set<fs::path> wanted;
  for (const Job& job : jobs) wanted.insert(job.outputs.begin(), job.outputs.end());
  std::vector<fs::path> stale;
  for (const fs::path& file : FilesUnder(output)) {
    const bool isPage =
        file.extension() == ".webp" && fs::exists(fs::path(file).replace_extension().replace_extension("atlas"));
    const bool isBaked = isPage || file.extension() == ".atlas" || file.native().ends_with(".yaml.tree");
    if (isBaked && !wanted.contains(file)) stale.push_back(file);
  }
  for (const fs::path& file : stale) fs::remove(file);
}

bool Bake(const fs::path& source, const fs::path& output) {
  std::vector<Job> jobs;
  for (const fs::path& file : FilesUnder(source)) {
    const fs::path name = file.lexically_relative(source);
    if (file.extension() == ".svg") jobs.push_back({source, file, fs::path(output / name).replace_extension("atlas")});
    if (file.extension() == ".yaml") jobs.push_back({source, file, output / (name.native() + ".tree")});
    if (const auto flatName = NameOf(file, source); flatName && bake::Flattens(bake::ReadText(file))) {
      jobs.push_back({source, file, output / kFlat / (*flatName + ".atlas"), true});
    }
  }
  fs::create_directories(output);
  bake::ForEachInParallel(jobs.size(), [&jobs](size_t i) { Run(jobs[i]); });
  RemoveStale(output, jobs);

  std::erase_if(jobs, [](const Job& job) { return job.fault.empty(); });
  for (const Job& job : jobs) fmt::print(stderr, "{}\n", job.fault);
  return jobs.empty();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const bool bundles = mode == "--bundles";
  const bool pack = mode == "--pack";
  if (bundles ? argc != 5 && argc != 6 : argc != (pack ? 4 : 3)) {
    fmt::print(stderr,
               "usage: bake SOURCE_FOLDER OUTPUT_FOLDER\n"
               "       bake --bundles CONTENT_FOLDER SERVER_FOLDER Desktop|Android|iOS [VERSION]\n"
               "       bake --pack OUTPUT_FOLDER PACKED_FOLDER\n");
    return 2;
  }
  try {
    if (pack) {
      bake::PackPages(argv[2], argv[3]);
    } else if (bundles) {
      bake::BakeBundles(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "");
    } else {
      return Bake(argv[1], argv[2]) ? 0 : 1;
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
