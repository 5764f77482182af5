/*
 * Owns the life of the running game: construction sets up the globals, `Start` opens the first
 * scene, `Frame` runs one step, and destruction takes it down. The static functions reach the one
 * instance through `running` and throw when there is none. The order of calls in `Frame` is the
 * engine's update order, so moving a line changes what later phases see.
 */
#include "engine/app.h"

#include <malloc.h>

#include "engine/content/content_files.h"
#include "engine/core/frame_profile.h"
#include "engine/core/global.h"
#include "engine/core/random.h"
#include "engine/core/scheduled_call.h"
#include "engine/core/threads.h"
#include "engine/device/screen.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/open_scenes.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

App* running = nullptr;

App& Running() {
  if (!running) throw std::logic_error("no app is running");
  return *running;
}

/// Left to itself, the allocator learns to keep blocks as large as a decoded atlas, and never gives them back.
void ReturnLargeBlocksWhenFreed() {
  constexpr int kLargeBlock = 256 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

}  // namespace

App::App(AppOptions options, Registry registry) : _options(std::move(options)), _registry(std::move(registry)) {
  // Checked before anything global is touched, so a refused second app leaves the first one as it
  // was.
  if (running) throw std::logic_error("an app is already running");
  running = this;
  ReturnLargeBlocksWhenFreed();
  // Must come before the globals are filled below, or it would release the new content files too.
  detail::ReleaseGlobals();
  detail::BecomeMainThread();
  detail::SetStartDate(_options.date);
  Global<ContentFiles>() = ContentFiles(_options.content);
  Random() = RandomSource(_options.seed);
  Screen::SetSize(_options.size);
}

App::~App() {
  // Set even if `Quit` was not called, so listeners and ending scenes see `IsQuitting` as true.
  _quitting = true;
  _onQuit.Raise();
  Global<OpenScenes>().Shutdown();
  detail::StopEveryRoutine();
  detail::WaitForBackgroundJobs();
  // Comes after the wait, so calls queued by the last jobs are dropped as well. The second drop
  // takes those queued while the globals were released.
  detail::DropMainThreadCalls();
  detail::ReleaseGlobals();
  detail::DropMainThreadCalls();
  // Cleared last, because the static functions throw from here on.
  running = nullptr;
}

bool App::Start(const std::string& scene) {
  const SceneOperation load = Stage::Load(scene);
  // Runs after the load is requested but before the loop below drives it to its end.
  _registry.Run(StartUp::BeforeFirstScene);
  while (!load.IsDone()) detail::AdvanceSceneOperations(true);
  if (load.HasFailed()) return false;
  _registry.Run(StartUp::AfterFirstScene);
  return true;
}

void App::Frame(float realSeconds) {
  auto& lifecycle = Global<Lifecycle>();

  detail::AdvanceClocks(realSeconds);
  _registry.Run(Phase::Sound);
  {
    const ProfileSection section("calls from other threads");
    detail::RunMainThreadCalls();
  }
  {
    const ProfileSection section("scene loading");
    // Headless runs must take the same frames each time, so they pass true, as `Start` does.
    detail::AdvanceSceneOperations(_options.mode == RunMode::Headless);
  }
  _registry.Run(Phase::Input);
  // May run no step or several in one frame, depending on the clock; input is read once before
  // them.
  while (detail::TakeFixedStep()) {
    lifecycle.RunFixedUpdates();
    _registry.Run(Phase::Physics);
    detail::ResumeRoutines(ResumePoint::FixedStep);
  }
  _registry.Run(Phase::AfterPhysics);
  lifecycle.RunStarts();
  lifecycle.RunUpdates();
  {
    const ProfileSection section("scheduled calls");
    detail::RunScheduledCalls();
  }
  detail::ResumeRoutines(ResumePoint::Update);
  _registry.Run(Phase::Tweens);
  _registry.Run(Phase::Animation);
  lifecycle.RunLateUpdates();
  _registry.Run(Phase::Layout);
  _registry.Run(Phase::Drawing);
  detail::ResumeRoutines(ResumePoint::EndOfFrame);
  const ProfileSection section("destroying");
  // Destruction waits until here, after drawing and the last routines of the frame.
  lifecycle.DestroyDoomed();
}

const AppOptions& App::Options() { return Running()._options; }
const Registry& App::GetRegistry() { return Running()._registry; }

void App::Quit() { Running()._quitting = true; }
bool App::IsQuitting() { return Running()._quitting; }
Event<>& App::OnQuit() { return Running()._onQuit; }

Event<bool>& App::OnPause() { return Running()._onPause; }
bool App::IsPaused() { return Running()._paused; }
Event<bool>& App::OnFocus() { return Running()._onFocus; }

void App::SetPaused(bool paused) {
  // Raises the event on a real change, so repeated reports of the same state go unheard. The new
  // state is stored first, and listeners can read it.
  if (std::exchange(Running()._paused, paused) != paused) OnPause().Raise(paused);
}

void App::SetFocus(bool focus) {
  if (std::exchange(Running()._focus, focus) != focus) OnFocus().Raise(focus);
}

}  // namespace engine
