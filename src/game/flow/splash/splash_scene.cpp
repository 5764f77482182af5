/*
 * Plays the film, steps through the stills and switches to the next scene. Show keeps the time and
 * starts a Reveal beside itself for each still. Both move the same curtain, where alpha 1 covers
 * and 0 clears, so each fade goes through FadeCurtain, which kills the one before it.
 */
#include "game/flow/splash/splash_scene.h"

#include "engine/tween/tweens.h"
#include "framework/scenes/scene_loader.h"

namespace Game::Scripts {

using namespace engine;

namespace {

constexpr float kBlinkSeconds = 0.1f;
constexpr float kSecondsBeforeFilm = 1;
/// What is left of a still's time when the curtain's opening is taken away.
constexpr float kSecondsNotOpening = 0.6f;
constexpr float kClosingSeconds = 0.3f;

}  // namespace

void SplashScene::Describe(Fields& fields) {
  fields.Required("videoPlayer", _videoPlayer);
  fields.Optional("splashes", _splashes);
  fields.Required("splashSpriteRender", _splashSpriteRender);
  fields.Required("fade", _fade);
  fields.Required("nextScene", _nextScene);
  fields.Optional("timeBetweenSplashes", _timeBetweenSplashes);
}

Routine SplashScene::Show() {
  // Preparing a second ahead of Play gives the film time to load.
  _videoPlayer->Prepare();
  FadeCurtain(0, kBlinkSeconds);
  co_await Seconds(kSecondsBeforeFilm);

  _videoPlayer->Play();
  while (_videoPlayer->IsPlaying()) co_await NextFrame();

  for (const Asset<Picture>& still : _splashes) {
    StartRoutine(Reveal(still));
    co_await Seconds(_timeBetweenSplashes);
  }

  co_await FadeCurtain(1, kClosingSeconds);
  QEL::SceneLoader::SwitchToScene(_nextScene);
}

Routine SplashScene::Reveal(Asset<Picture> still) {
  co_await FadeCurtain(1, kBlinkSeconds);
  // The picture changes only once the curtain has closed, so the swap isn't seen.
  _splashSpriteRender->SetPicture(still);
  // With the default 2 seconds the curtain closes in 0.1, opens in 1.4 and leaves 0.5 clear. A
  // time below 0.6 gives 0, not a negative duration.
  FadeCurtain(0, std::max(_timeBetweenSplashes - kSecondsNotOpening, 0.f));
}

Tween SplashScene::FadeCurtain(float alpha, float seconds) {
  Tweens::Of(_fade).Kill();
  return FadeTo(_fade, alpha, seconds);
}

}  // namespace Game::Scripts
