#pragma once

#include "engine/engine.h"
#include "framework/ui/ordered_views.h"

namespace QEL {

/// A pop-up: a body that grows and shrinks in real time, over a blocker whose tap closes it. It starts closed.
/// Put it on an object above both, which stays active.
class DialoguePanel : public engine::Component, public IOrderedView {
 public:
  void Describe(engine::Fields& fields) override;

  /// Opens or closes it, with the animation or at once.
  virtual void ShowPannel(bool show, bool useTween);
  void TogglePannel() { ShowPannel(!_pannelVisible, true); }
  /// What was last asked for.
  bool IsVisible() const { return _pannelVisible; }
  /// Raised when the body and the blocker are switched on or off.
  engine::Event<bool>& OnVisibleChanged() { return _onVisibleChanged; }

  /// Switches the body and the blocker on, and joins the ordered views if it holds external links.
  void ActivateView();
  void DeactivateView();

 protected:
  void OnVisibilityChanged(bool visible) override;
  void Awake() override;
  void Start() override { ShowPannel(false, false); }
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnBlockerClick() { ShowPannel(false, true); }
  virtual void TweenAnimation(bool show, engine::Action complete);
  virtual void NoTweenAction(bool show);
  virtual void ActivatePanelObjects(bool active);

 private:
  void TakeBlockerClick();
  void SetBodyScale(engine::Vec2 scale) { _pannel->SetLocalScale(scale); }

  engine::Ref<engine::Object> _pannel;
  engine::Ref<engine::Object> _blocker;
  float _animDuration = 0.2f;
  bool _containsExternalLinks = false;
  /// A pop-up above it closes it, rather than hiding it for a while.
  bool _disableOnOverlapView = true;
  int _orderOfView = 0;

  engine::Event<bool> _onVisibleChanged;
  bool _pannelVisible = false;
  /// So that the second of two quick taps does not close what the first has opened.
  engine::Deadline _timeAllowBlocker;
  engine::RoutineHandle _showRoutine;
};

/// The pop-up with the settings.
class SettingsPanel final : public DialoguePanel {
 public:
  engine::Event<bool>& OnSettingsShown() { return OnVisibleChanged(); }
};

}  // namespace QEL
