/*
 * Builds a full-screen player for the configured splash clip and hands the routine that runs it to
 * the loadables of the next scene, so that loading lasts until the clip ends.
 */
#include "framework/scenes/splash_movie.h"

#include "engine/render/video/video_player.h"
#include "framework/core/settings.h"
#include "framework/scenes/loadable_object.h"
#include "framework/ui/service_container.h"

namespace QEL::SplashMovie {

using namespace engine;

namespace {

Routine ShowToTheEnd(Asset<VideoClip> clip, Asset<SoundClip> sound) {
  const Ref<VideoPlayer> player = Object::Create("SplashMovie", ServiceContainer::Host())->Add<VideoPlayer>();
  player->SetClip(std::move(clip), std::move(sound));
  player->SetFullScreen(true);
  player->SetBackground(kWhite);
  // One step above the service container's own order, so the film draws over its screens.
  player->SetOrder(ServiceContainer::kSortingOrder + 1);
  player->Play();
  co_await While([player] { return player->IsPlaying(); });
  Destroy(player->GetObject());
}

}  // namespace

void Play() {
  const std::string& path = QELSettings::Settings().splash_video_path;
  // With no clip named, nothing is queued.
  if (path.empty()) return;
  Routine show = ShowToTheEnd(Resources::Load<VideoClip>(path), Resources::Find<SoundClip>(path));
  std::make_shared<LoadableEnumerator>(std::move(show), path)->LoadAsync().LoadForNextScene();
}

}  // namespace QEL::SplashMovie
