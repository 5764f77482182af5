#pragma once

#include <vector>

#include "engine/physics/touch.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/world_text.h"
#include "engine/scene/action_list.h"
#include "games/volleyball-springboard/volleyball/kit.h"

namespace Volleyball {

enum class Effect { Standart, Sortie };

/// A panel that slides in from its hidden place, and back out.
class Panel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  virtual void ShowPanel();
  virtual void HidePanel();
  /// Puts the panel away where it is hidden, without the slide, even while it is on its way in.
  void HideAtOnce();

  bool CanHide() const { return _canHide; }
  bool CanShow() const { return _canShow; }
  engine::Event<>& OnOpen() { return _onOpen; }
  engine::Event<>& OnHide() { return _onHide; }

 protected:
  void Start() override;
  engine::Routine _ShowPanel();
  engine::Routine _HidePanel();

  engine::Vec2 StartPos{0};
  Volleyball::Effect effect = Effect::Standart;
  float Speed = 6;
  bool _canHide = false;
  bool _canShow = true;
  bool _started = false;
  engine::Event<> _onOpen;
  engine::Event<> _onHide;
  engine::RoutineHandle _slide;
};

/// The pause: the score, a button to play on (or again, after a win) and one to the main menu.
class PausePanel final : public Panel {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowPanel() override;
  /// The pause button's tap: it stays off until the panel has gone again.
  void ShowPanelFrom(engine::Ref<engine::Object> sender);
  void PauseButtonClick();
  void OnPlayRestart_ButtonClick();
  void OnMenu_ButtonClick();

 private:
  void Awake() override;
  engine::Ref<engine::WorldText> ScoreText;
  engine::Ref<engine::SpriteRenderer> PlayRestartButton;
  std::vector<engine::Asset<engine::Picture>> ButtonSprites;
  engine::Ref<engine::Object> _sender;
  engine::Ref<engine::Object> _pauseButton;
};

/// The question before leaving, worded in the game's own language.
class ExitPanel final : public Panel {
 public:
  void Describe(engine::Fields& fields) override;
  void TextInit(int local);

 private:
  void Awake() override;
  engine::Ref<engine::WorldText> Text;
};

/// The final score, which shows for a second and then fades.
class WinPanel final : public Panel {
 public:
  void Describe(engine::Fields& fields) override;
  void ShowPanel() override;

 private:
  engine::Routine FadeText();
  engine::Ref<engine::WorldText> Text;
};

/// A button of the world that answers the finger on its collider.
class Button : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Event<engine::Ref<engine::Object>>& OnClick() { return _onClick; }

 protected:
  void Awake() override;
  void OnPointerEnter(const engine::Touch& touch) override;
  void OnPointerLeave(const engine::Touch& touch) override;
  void OnPress(const engine::Touch& touch) override;
  void OnClick(const engine::Touch& touch) override;
  virtual engine::Routine _OnMouseExit() { co_return; }
  virtual engine::Routine _OnMouseOver() { co_return; }

  engine::ActionList<> ClickedEvent;
  engine::Event<engine::Ref<engine::Object>> _onClick;
  bool MouseOverLock = false;
};

/// A world button that shrinks under the finger, and grows past its size when it leaves.
class ScaleButton final : public Button {
 protected:
  void Start() override;
  engine::Routine _OnMouseExit() override;
  engine::Routine _OnMouseOver() override;

 private:
  engine::Vec2 _scleOffset{0};
  engine::Vec2 _startScale{1};
};

}  // namespace Volleyball
