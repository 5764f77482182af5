#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/video/video_player.h"
#include "engine/tween/tween.h"
#include "framework/scenes/scenes.h"

namespace Game::Scripts {

/// An opening before the game: a short film, then still pictures that change behind a curtain.
class SplashScene final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override { StartRoutine(Show()); }

  engine::Routine Show();
  engine::Routine Reveal(engine::Asset<engine::Picture> still);
  /// Takes the curtain over from any fade that is still running.
  engine::Tween FadeCurtain(float alpha, float seconds);

  engine::Ref<engine::VideoPlayer> _videoPlayer;
  std::vector<engine::Asset<engine::Picture>> _splashes;
  engine::Ref<engine::SpriteRenderer> _splashSpriteRender;
  engine::Ref<engine::SpriteRenderer> _fade;
  QEL::Scenes _nextScene = QEL::Scenes::MainMenu;
  float _timeBetweenSplashes = 2;
};

}  // namespace Game::Scripts
