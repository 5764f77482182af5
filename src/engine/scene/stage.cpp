/*
 * Moves scenes in and out through a list of operations that AdvanceSceneOperations takes forward
 * step by step. Load, LoadEmpty and Unload only add a State to that list; reading happens on a
 * background thread, and building, activating and closing happen in Advance. The list and the
 * SceneOperation handles share each State, so a caller can hold, cancel or watch a load while it
 * runs. A load goes from Reading through Decoding and Ready to Done, an unload from Closing to
 * Done. The searches at the end walk the open scenes' roots and never see a scene that is still
 * loading.
 */
#include "engine/scene/stage.h"

#include <algorithm>
#include <map>

#include "engine/content/content_files.h"
#include "engine/core/global.h"
#include "engine/core/threads.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/open_scenes.h"
#include "engine/scene/scene_builder.h"
#include "engine/scene/template.h"

namespace engine {

struct SceneOperation::State {
  enum class Step { Reading, Decoding, Ready, Closing, Done };

  std::string name;
  LoadMode mode = LoadMode::Single;
  Step step = Step::Done;
  bool held = false;
  bool failed = false;
  bool closesOthersOnceBuilt = false;
  /// Whether the pages that it loaded are held until its first picture.
  bool holdsPages = false;
  // Set only by Load, and emptied by the one get() in the Reading step.
  std::future<Data> text;
  // The built scene while it waits to be opened; null before the build and after activation.
  std::unique_ptr<Object> root;
};

namespace {

using State = SceneOperation::State;
using Step = State::Step;

struct Scenes {
  // Scene names without their folders, mapped to their files. The transparent comparison lets a
  // string_view be looked up without making a string.
  std::map<std::string, std::filesystem::path, std::less<>> files;
  std::vector<std::shared_ptr<State>> operations;
  Event<std::string_view, LoadMode> onLoaded;
  Event<std::string_view, std::string_view> onActiveChanged;
  // The root is compared rather than the name, so that a scene reloaded under the same name still
  // counts as a change.
  Ref<Object> announcedRoot;
  std::string announcedName;
  /// The frame of the latest look through the folders, which a frame full of questions about missing scenes
  /// need not repeat.
  std::optional<int64_t> scannedInFrame;

  void Rescan() {
    scannedInFrame = Time::Frame();
    // A scene at "world/beach" is entered as "beach". emplace keeps an entry that is already
    // there, so of two scenes with one name the first found stays.
    for (const ContentFile& file : Content().List("", ".scene.yaml")) {
      files.emplace(file.name.substr(file.name.rfind('/') + 1), file.path);
    }
  }

  // A SceneOperation kept elsewhere can hold its State for longer than this object lives, so
  // scenes that were built but not opened are destroyed here.
  ~Scenes() {
    for (const auto& operation : operations) operation->root = nullptr;
  }
};

// Looks through the folders only for a name not yet known, and throws if it is still missing
// afterwards.
std::filesystem::path FileOf(std::string_view name) {
  if (!Global<Scenes>().files.contains(name)) Global<Scenes>().Rescan();
  if (!Global<Scenes>().files.contains(name))
    throw std::runtime_error(fmt::format("there is no scene named '{}'", name));
  return Global<Scenes>().files.find(name)->second;
}

SceneOperation Begin(State state) {
  return SceneOperation(Global<Scenes>().operations.emplace_back(std::make_shared<State>(std::move(state))));
}

void AnnounceActiveScene() {
  auto& open = Global<OpenScenes>();
  auto& scenes = Global<Scenes>();
  if (open.IsEmpty() || scenes.announcedRoot == &open.ActiveRoot()) return;
  // Recorded before the event is raised, so a handler that gets back here without changing the
  // active scene does not announce it again.
  scenes.announcedRoot = open.ActiveRoot();
  // A copy, so that the name stays valid if a handler closes the scene.
  const std::string name = open.ActiveRoot().Name();
  scenes.onActiveChanged.Raise(std::exchange(scenes.announcedName, name), name);
}

void UploadDecodedPages() {
  if (Graphics::IsOpen()) Texture::UploadDecoded();
}

// The step becomes Done before any hook can run, so code woken by the scene sees a finished
// operation, and a Cancel from there does nothing. The old scenes close before the new one opens;
// listeners hear of the change of active scene first and of the load second.
void Activate(State& load) {
  auto& open = Global<OpenScenes>();
  std::unique_ptr<Object> root = std::move(load.root);
  load.step = Step::Done;
  if (load.mode == LoadMode::Single) open.CloseAll();
  Trace("scene", load.name);
  open.Open(std::move(root));
  // Clearing the flag hands over the hold on decoding: from here on the first drawn picture ends
  // it, not this operation.
  if (std::exchange(load.holdsPages, false)) Texture::HoldDecodingUntilDrawn();
  AnnounceActiveScene();
  Stage::OnLoaded().Raise(load.name, load.mode);
}

// Makes at most one step in a call, except that Decoding runs on into Ready. A load therefore
// takes at least two calls: one builds the scene, a later one activates it. Anything thrown here
// is caught by AdvanceSceneOperations.
void Advance(State& operation, bool waitForJobs) {
  if (operation.step == Step::Reading) {
    // The build waits for its own text alone: other jobs, such as the pages of the curtain, go on beside it.
    if (waitForJobs) operation.text.wait();
    // A wait of zero seconds only asks whether the text is there, so the frame is not held up.
    if (operation.text.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  }
  if (operation.step == Step::Decoding && !operation.holdsPages) {
    // The pages that are ready go to the graphics card while the others are still decoding. Those held for the first
    // picture are waited for by it alone.
    if (waitForJobs) detail::WaitForBackgroundJobs(UploadDecodedPages);
    if (detail::UnfinishedBackgroundJobs() > 0) return;
  }
  switch (operation.step) {
    case Step::Reading:
      if (operation.closesOthersOnceBuilt && operation.mode == LoadMode::Single) {
        // The pages that only the old scenes show are freed before the new scene's own are decoded beside them, and
        // of those, the ones that its first picture shows go first: the others wait until it has been drawn.
        Texture::HoldDecoding(true);
        try {
          // get() also rethrows an error from the background read, so it has to stand inside the
          // try for the hold to be lifted.
          operation.root = SceneBuilder::BuildScene(operation.name, operation.text.get());
        } catch (...) {
          Texture::HoldDecoding(false);
          throw;
        }
        // From now on the operation owes the release of the held pages, which Activate, Cancel or
        // the failure path settles.
        operation.holdsPages = true;
        // Closing comes after the build, so a scene whose text is faulty leaves the old ones open.
        Global<OpenScenes>().CloseAll();
      } else {
        operation.root = SceneBuilder::BuildScene(operation.name, operation.text.get());
      }
      operation.step = Step::Decoding;
      break;
    case Step::Decoding:
      operation.step = Step::Ready;
      [[fallthrough]];
    case Step::Ready:
      // A held scene stays in Ready and is asked again on each call.
      if (!operation.held) Activate(operation);
      break;
    case Step::Closing:
      operation.step = Step::Done;
      // Unloading a scene that is not open ends quietly.
      if (Object* root = Global<OpenScenes>().Find(operation.name)) Global<OpenScenes>().Close(*root);
      AnnounceActiveScene();
      break;
    case Step::Done:
      break;
  }
}

template <class Predicate>
std::vector<Ref<Object>> FindObjects(Search search, Predicate matches) {
  std::vector<Ref<Object>> found;
  for (const Object* root : Global<OpenScenes>().Roots()) {
    root->Walk(search, [&](Object& each) {
      // The root is only the holder named after its scene. Without this test, a search for "beach"
      // could answer the scene itself.
      if (&each != root && matches(each)) found.emplace_back(each);
    });
  }
  return found;
}

}  // namespace

// Gives 0 while reading, 0.45 while decoding, 0.9 when ready and 1 at the end, also after a
// failure or a cancel. An unload stands at 0 until it is done.
float SceneOperation::Progress() const {
  if (IsDone()) return 1;
  return _state->step == Step::Ready ? kReady : _state->step == Step::Decoding ? kReady / 2 : 0;
}

bool SceneOperation::IsDone() const { return !_state || _state->step == Step::Done; }

bool SceneOperation::HasFailed() const { return _state && _state->failed; }

void SceneOperation::HoldActivation(bool hold) const {
  if (_state) _state->held = hold;
}

// Read only when the scene is built, so a later call changes nothing, and neither does one for an
// additive load.
void SceneOperation::CloseOthersOnceBuilt() const {
  if (_state) _state->closesOthersOnceBuilt = true;
}

// The State stays in the list until the next advance removes it. Scenes already closed for this
// load do not come back.
void SceneOperation::Cancel() const {
  if (IsDone()) return;
  if (std::exchange(_state->holdsPages, false)) Texture::HoldDecoding(false);
  _state->step = Step::Done;
  _state->root = nullptr;
}

Wait SceneOperation::operator co_await() const {
  // The lambda keeps its own copy of the handle, so the State lives as long as the wait.
  return Until([operation = *this] { return operation.IsDone(); });
}

std::vector<std::string> Stage::SceneNames() {
  Global<Scenes>().Rescan();
  std::vector<std::string> names;
  for (const auto& [name, file] : Global<Scenes>().files) names.push_back(name);
  return names;
}

// A known name is answered without touching the folders. An unknown one causes at most one look in
// a frame, so a file added after that is found in the next frame.
bool Stage::Exists(std::string_view name) {
  auto& scenes = Global<Scenes>();
  if (!scenes.files.contains(name) && scenes.scannedInFrame != Time::Frame()) scenes.Rescan();
  return scenes.files.contains(name);
}

SceneOperation Stage::Load(std::string name, LoadMode mode) {
  State load{.name = std::move(name), .mode = mode, .step = Step::Reading};
  const bool begun = Guarded("Loading a scene", [&] {
    // The captures are evaluated here, on the calling thread, so the job itself touches no
    // globals. An unknown name also throws here, inside Guarded.
    load.text = RunInBackground([file = FileOf(load.name), content = Content(), templates = TemplateTexts::Shared()] {
      const Data text = content.Read(file);
      // Fills the shared template texts in the background, so that the build finds them in memory.
      templates->ReadThoseUsedBy(text);
      return text;
    });
  });
  // The failed State has the default step Done, so the caller gets an operation that is already
  // over.
  return Begin(begun ? std::move(load) : State{.failed = true});
}

SceneOperation Stage::LoadEmpty(std::string name, LoadMode mode) {
  // The root takes its name before the string is moved into the State below.
  auto root = Lifecycle::MakeRoot(name);
  return Begin({.name = std::move(name), .mode = mode, .step = Step::Ready, .root = std::move(root)});
}

SceneOperation Stage::Unload(std::string name) { return Begin({.name = std::move(name), .step = Step::Closing}); }

void Stage::Check(std::string_view name) { SceneBuilder::BuildScene(std::string(name), Content().Read(FileOf(name))); }

bool Stage::IsOpen(std::string_view name) { return Global<OpenScenes>().Find(name) != nullptr; }

std::string Stage::ActiveScene() { return Global<OpenScenes>().ActiveRoot().Name(); }

bool Stage::SetActiveScene(std::string_view name) {
  Object* root = Global<OpenScenes>().Find(name);
  if (root) Global<OpenScenes>().SetActive(*root);
  AnnounceActiveScene();
  return root != nullptr;
}

Event<std::string_view, std::string_view>& Stage::OnActiveSceneChanged() { return Global<Scenes>().onActiveChanged; }

Event<std::string_view, LoadMode>& Stage::OnLoaded() { return Global<Scenes>().onLoaded; }

std::vector<Ref<Object>> Stage::TopObjects() {
  std::vector<Ref<Object>> tops;
  for (const Object* root : Global<OpenScenes>().Roots()) std::ranges::copy(root->Children(), std::back_inserter(tops));
  return tops;
}

// For "Cone/Scoop", each object named "Cone" is tried in turn, and one without a "Scoop" below it
// is passed over. Without a slash, substr takes the whole path as the name.
Ref<Object> Stage::Find(std::string_view path, Search search) {
  const size_t slash = path.find('/');
  for (Ref<Object> found : FindObjects(search, [&](Object& each) { return each.Name() == path.substr(0, slash); })) {
    if (slash != std::string_view::npos) found = found->Find(path.substr(slash + 1));
    // The search filtered the first part of the path only, so the object at its end is tested for
    // being active as well.
    if (found && (search == Search::All || found->IsActiveInHierarchy())) return found;
  }
  return nullptr;
}

Ref<Object> Stage::FindWithTag(std::string_view tag) {
  const std::vector<Ref<Object>> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<Ref<Object>> Stage::FindAllWithTag(std::string_view tag) {
  return FindObjects(Search::Active, [tag](const Object& each) { return each.Tag() == tag; });
}

void detail::AdvanceSceneOperations(bool waitForJobs) {
  auto& operations = Global<Scenes>().operations;
  // Walks a copy, because hooks run by Advance may begin new operations and so reallocate the
  // list. Those wait for the next call.
  for (const auto& operation : std::vector(operations)) {
    if (Guarded("Loading a scene", [&] { Advance(*operation, waitForJobs); })) continue;
    if (std::exchange(operation->holdsPages, false)) Texture::HoldDecoding(false);
    operation->step = Step::Done;
    operation->failed = true;
  }
  std::erase_if(operations, [](const auto& operation) { return operation->step == Step::Done; });
}

}  // namespace engine
