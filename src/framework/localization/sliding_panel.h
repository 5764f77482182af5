#pragma once

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "framework/localization/lang_toggle.h"

namespace QEL::Localization {

/// Slides a list of languages out by its own size and back, and scrolls it to the present language.
/// Hidden, it lies on its parent's pivot.
class SlidingPanel : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Slides it out or back, from wherever it is.
  void ShowMenu();
  engine::Vec2 GetSlidingTarget(bool show, const engine::RectTransform& rect) const;
  /// How far along the list a toggle is, from 0 to 1.
  float GetScrollPos(int index) const;
  void ScrollToActive(float position);

 protected:
  /// Runs before its first frame.
  virtual void Init();

 private:
  void Awake() override;
  void Start() override { Init(); }
  void ScrollToPresentLanguage();

  engine::Vec2 _slideDirection{0};
  bool _defaultHidden = true;
  /// It is turned upside down while the list is shown.
  engine::Ref<engine::Object> _rotator;
  engine::Ref<engine::ScrollView> _scroller;
  float _sliderDuration = 0.5f;

  bool _sliderShown = false;
  std::vector<engine::Ref<LangToggle>> _children;
};

}  // namespace QEL::Localization
