#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/render/picture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scenes/scenes.h"
#include "games/slide-river/river-kit/player_age.h"

namespace DownhillAlongTheRiver {

/// An overlay that outlives its scene: a pause button with a sliding pause panel and a sound toggle, a button that
/// leads to the menu on the map and skips a cut-scene, and a final panel with three stars. It sets its buttons by the
/// name of each scene that loads. The first canvas to wake is the one; any later copy goes at once.
class OverlayCanvas : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  QEL::Scenes SkipScene() const { return skipScene; }
  void SetSkipScene(QEL::Scenes scene) { skipScene = scene; }

  void OnClickPause();
  void OnClickResume();
  /// Resumes and leaves for the map.
  void OnClickMainMenu();
  void OnClickSound();
  /// Forgets the child's age and leaves for the main menu.
  void GoToMainMenu();
  void OnClickSkip();

  void ShowFinalPanel(QEL::Scenes nextScene, int countOfStar);
  void HideFinalPanel();

  void ShowButton(engine::Ref<engine::RectTransform> button, bool instantly);
  void HideButton(engine::Ref<engine::RectTransform> button, bool instantly);
  void ShowPanel(bool instantly);
  void HidePanel(bool instantly);
  /// Slides the box there in half a second of real time, so also while the game is paused.
  void Move(engine::Ref<engine::RectTransform> box, engine::Vec2 endPos, bool instantly);

  void SetBtnsGameMap(bool instantly);
  void SetBtnsMainMenu(bool instantly);
  void SetBtnsMinigame(bool instantly);
  void SetBtnsCutscene(bool instantly);

 protected:
  /// Makes this the one canvas, unless there is one already. Answers whether it is the one.
  virtual bool Claim() = 0;
  virtual void ClearAge() = 0;

 private:
  void Awake() override;
  void Start() override;
  void OnSceneLoaded(std::string_view scene, engine::LoadMode mode);
  void RefreshSoundIcon();
  void LeaveFinalPanelFor(QEL::Scenes scene);
  engine::Ref<engine::RectTransform> Box(const engine::Ref<engine::Button>& button) const;
  void SetRightAction(void (OverlayCanvas::*action)(), void (OverlayCanvas::*instead)());

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::RectTransform> panelRect;
  engine::Ref<engine::Button> leftButt;
  engine::Ref<engine::Button> rightButt;
  engine::Ref<engine::Image> soundBtnImage;
  std::vector<engine::Ref<engine::Image>> Stars;
  engine::Ref<engine::Button> NextScene;
  engine::Ref<engine::Button> Replay;
  engine::Ref<engine::Object> Fader;
  engine::Asset<engine::Picture> OnStar, OffStar, playSprite, pauseSprite, menuSprite, soundsOnSprite, soundsOffSprite;
  engine::Ref<engine::Text> scneneNameText;
  QEL::Scenes skipScene = QEL::Scenes::None;
  engine::Ref<engine::Image> leftBtnImage;
  engine::Ref<engine::Image> rightBtnImage;
  QEL::Scenes _nextSceneAfterMG = QEL::Scenes::None;
};

/// The overlay of one game, with its own one canvas and the age group that its menu button forgets.
template <class Self, class Age>
class CanvasOf : public OverlayCanvas {
 public:
  static engine::Ref<Self> Instance() { return instance; }

 private:
  bool Claim() override {
    if (instance && instance.Get() != this) return false;
    instance = static_cast<Self*>(this);
    return true;
  }
  void ClearAge() override { Age::Clear(); }

  static inline engine::Ref<Self> instance;
};

/// The rafting games' overlay.
class CanvasManager final : public CanvasOf<CanvasManager, PlayerAge> {};

}  // namespace DownhillAlongTheRiver

namespace WaterCrossing {

/// The water crossing's overlay.
class CanvasManager final : public DownhillAlongTheRiver::CanvasOf<CanvasManager, PlayerAge> {};

}  // namespace WaterCrossing
