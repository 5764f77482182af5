/*
 * Reads the clips of a bundle in a background job and hands them to the receiver from the routine
 * once the job is ready.
 */
#include "framework/bundles/load_audio_async.h"

#include "engine/core/job_wait.h"

namespace QEL::AssetBundles {

using namespace engine;

void LoadAudioAsync::Load(Asset<AssetBundle> bundle, Receiver onComplete) {
  std::make_shared<LoadAudioAsync>(std::move(bundle), std::move(onComplete))->LoadAsync().LoadForNextScene();
}

// The bundle must not be null. The base is initialised before the members, so the name is read
// before the bundle is moved away.
LoadAudioAsync::LoadAudioAsync(Asset<AssetBundle> bundle, Receiver onComplete)
    : LoadableObject("Clips of " + bundle->Name()), _bundle(std::move(bundle)), _onComplete(std::move(onComplete)) {}

Routine LoadAudioAsync::GetInstruction() {
  // The job owns the bundle while it reads; an exception stored by the job comes out at get()
  // below.
  std::future<Clips> reading = RunInBackground([bundle = std::move(_bundle)] { return bundle->LoadAllClips(); });
  co_await UntilReady(reading);
  _onComplete(reading.get());
}

}  // namespace QEL::AssetBundles
