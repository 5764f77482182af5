#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "framework/ui/ordered_views.h"
#include "framework/ui/pointer_click.h"

// The controls of the rate-me dialogue. Each reports to `RateMeModule`, and each leaves its events when disabled, so
// that a dialogue shown a second time never reaches the controls of the first.

namespace QEL::RateMePlugin {

/// One star. Touched, it lights itself and every star to its left.
class StarScript : public engine::Component, public engine::PointerPressListener {
 public:
  void Describe(engine::Fields& fields) override;
  void OnPointerDown(const engine::PointerEvent& event) override;
  /// Lit, or dimmed.
  virtual void SetActive(bool active);

 protected:
  void OnEnable() override;
  void OnDisable() override;

  engine::Ref<engine::Image> _starImage;

 private:
  void CheckIfActive(bool positive, float x);

  bool _positive = false;
};

/// Confirms the star: it wakes once one is touched, unless it needs none.
class RateButtonScript final : public PointerClickBase {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Click(const engine::PointerEvent& event) override;
  void OnStarClicked();

  bool _ignoreStars = false;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Button> _btn;
};

/// Ends the dialogue without a rating.
class CloseButton final : public PointerClickBase {
 private:
  void Click(const engine::PointerEvent& event) override;
};

/// Shows the dialogue's words in the present language.
class TextScript final : public engine::Component {
 private:
  void OnEnable() override;
};

/// The framework's own panel: its background fades in, it takes its place among the pop-ups, and it asks aloud.
class PanelScript final : public engine::Component, public IOrderedView {
 public:
  void Describe(engine::Fields& fields) override;
  void OnVisibilityChanged(bool visible) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  engine::Routine FadeIn();

  int _order = 0;
  engine::Ref<engine::Image> _background;
};

}  // namespace QEL::RateMePlugin
