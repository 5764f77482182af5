// Draws contact sheets of a rig: its skins, the attachments of some slots, or strips of its clips.

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "contact_sheet.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/app.h"
#include "engine/content/built_in_content.h"
#include "engine/scene/stage.h"

namespace {

using namespace engine;
using Names = std::vector<std::string>;

// Tells a mistake on the command line from a failure of the work, which exits with 1.
constexpr int kUsageError = 2;

// What the command line asks for. Empty lists have a meaning: no skins stands for a default
// choice, and neither slots nor clips means that whole skins are shown.
struct Request {
  std::string rig;
  std::filesystem::path file;
  Names skins;
  Names slots;
  Names clips;
  Names clipFiles;
  Names wear;
  int frames = 8;
  float height = 280;
};

// The component gets its rig and extra clip files through the same field reader that takes YAML
// data, here from a text such as `{rig: cast/walker, clips: []}`. It is disabled because it only
// supplies poses, which the sheet's own page draws.
SkeletonAnimation& MakeModel(const Request& request) {
  SkeletonAnimation& model = *Object::Create("Model")->Add<SkeletonAnimation>();
  const std::string yaml = fmt::format("{{rig: {}, clips: [{}]}}", request.rig, fmt::join(request.clipFiles, ", "));
  const Data fields = Data::Parse(yaml, "the command line");
  Fields::Of(model).Read({&fields, 1});
  model.SetEnabled(false);
  return model;
}

// Never answers an empty list: a rig with nothing but the default skin gives one empty name, so
// callers can rely on a first element.
Names EverySkin(const Rig& rig) {
  Names skins = rig.Skins().Names();
  std::erase(skins, SkinSet::kDefault);
  return skins.empty() ? Names{""} : skins;
}

/// Puts on each `slot=attachment`, and fails on one that the skin lacks, so that a misspelt outfit shows.
void Wear(SkeletonAnimation& model, const Names& wear) {
  for (const std::string& item : wear) {
    // The first equals sign divides the item: `Body=Body3` puts `Body3` in the slot `Body`.
    const size_t equals = item.find('=');
    if (equals == std::string::npos) throw std::runtime_error(fmt::format("'{}' is not SLOT=ATTACHMENT", item));
    const std::string slot = item.substr(0, equals);
    const std::string attachment = item.substr(equals + 1);
    if (!model.HasAttachment(slot, attachment)) {
      throw std::runtime_error(fmt::format("the skin '{}' has no '{}' in '{}'", model.SkinName(), attachment, slot));
    }
    model.SetAttachment(slot, attachment);
  }
}

sheet::Row Attachments(SkeletonAnimation& model, const std::string& slot) {
  const Rig& rig = model.GetRig();
  sheet::Row row;
  // Lists what the current skin has for the slot and then what the default skin has, so a name
  // listed in both is shown twice.
  for (const std::string& name : {model.SkinName(), std::string(SkinSet::kDefault)}) {
    const Asset<Skin> skin = rig.Skins().Find(rig.Layout(), name);
    for (const std::string& attachment : skin ? skin->Listed(rig.Layout().SlotIndex(slot)) : Names()) {
      model.SetAttachment(slot, attachment);
      row.push_back({model.Posed(), attachment});
    }
  }
  // Undoes the last attachment tried, but resets the other slots too, so the caller has to put the
  // outfit on again.
  model.SetSlotsToSetupPose();
  return row;
}

sheet::Row Strip(SkeletonAnimation& model, const std::string& clip, int frames) {
  sheet::Row row;
  const Ref<TrackEntry> entry = model.SetAnimation(0, clip, false);
  // With 8 frames of a 1 s clip, a loop is sampled at 0, 0.125 and so on to 0.875 s, while any
  // other clip is divided by 7, so that its last pose is exactly at 1 s. Fewer than 2 frames would
  // make this divisor 0 for a clip that doesn't loop, which the range of `--frames` rules out.
  const int steps = model.Clips().Get(clip)->loop ? frames : frames - 1;  // a loop's end is its beginning
  for (int frame = 0; frame < frames; ++frame) {
    entry->SetTrackTime(entry->Length() * static_cast<float>(frame) / static_cast<float>(steps));
    row.push_back({model.Posed(), frame == 0 ? clip : fmt::format("{:.2f} s", entry->TrackTime())});
  }
  // Takes the clip off the track, so that it doesn't carry over into the next strip or skin.
  model.ClearTracks();
  return row;
}

std::vector<sheet::Row> Rows(const Request& request) {
  SkeletonAnimation& model = MakeModel(request);
  // `all` counts only when it is the sole name given; beside others it is looked up as a clip.
  const Names clips = request.clips == Names{"all"} ? model.Clips().Names() : request.clips;
  Names skins = request.skins.empty() ? EverySkin(model.GetRig()) : request.skins;
  // Clips of every skin would repeat the same movements, so only the first is kept unless skins
  // were named.
  if (request.skins.empty() && !clips.empty()) skins.resize(1);

  // The first row gathers the whole skins side by side. It stays empty when slots or clips are
  // asked for, and is then skipped in the layout.
  std::vector<sheet::Row> rows(1);
  for (const std::string& skin : skins) {
    model.SetSkin(skin);
    Wear(model, request.wear);
    if (request.slots.empty() && clips.empty()) rows[0].push_back({model.Posed(), skin});
    for (const std::string& slot : request.slots) {
      rows.push_back(Attachments(model, slot));
      Wear(model, request.wear);
    }
    for (const std::string& clip : clips) rows.push_back(Strip(model, clip, request.frames));
  }
  return rows;
}

void Run(const Request& request) {
  Registry registry;
  Register(registry);
  App app({.content = BuiltInContent()}, std::move(registry));
  // Loading advances with the app's frames, so they are run, with no time passing, until the empty
  // scene is there for the model and the page to be created in.
  for (const SceneOperation load = Stage::LoadEmpty("Sheet"); !load.IsDone();) app.Frame(0);
  const auto files = sheet::WritePages(Rows(request), request.file, request.height);
  // Happens when every row is empty, for instance when the slots asked for have no listed
  // attachments.
  if (files.empty()) throw std::runtime_error("there is nothing to draw");
  for (const auto& file : files) fmt::print("{}\n", file.string());
}

}  // namespace

// Only a fault in the list of options can throw outside the guard of the work, and it would show on the first run.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
  Request request;
  CLI::App commandLine("Draws a rig's skins, the attachments of some slots, or strips of its clips.");
  commandLine.add_option("rig", request.rig, "Its name, such as cast/walker")->required();
  commandLine.add_option("file", request.file, "The PNG file to write")->required();
  commandLine.add_option("--skin", request.skins, "The skins; by default all, or for clips the first");
  commandLine.add_option("--slot", request.slots, "Shows every attachment that is listed for these slots");
  commandLine.add_option("--clip", request.clips, "Shows a strip of each of these clips, or of `all`");
  commandLine.add_option("--wear", request.wear, "Puts these on first, as SLOT=ATTACHMENT, such as Body=Body3");
  commandLine.add_option("--with", request.clipFiles, "Clip files that the rig does not list");
  commandLine.add_option("--frames", request.frames, "The poses in a strip")->check(CLI::Range(2, 60));
  commandLine.add_option("--height", request.height, "A pose's height in pixels")->check(CLI::Range(50, 1500));
  try {
    commandLine.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a parse error, but with code 0; all other codes become
    // the usage error.
    return commandLine.exit(error) == 0 ? 0 : kUsageError;
  }
  return Guarded("Drawing the sheet", [&] { Run(request); }) ? 0 : 1;
}
