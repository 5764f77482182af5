#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/core/agent_object.h"
#include "framework/ui/ordered_views.h"

namespace QEL {

/// The pop-up for warnings, questions and waits, made from the template "WarningPanel". Each setter shows its part.
/// Without the template, nothing is shown and the setters do nothing.
///
///     WarningPanel::Show(question, false, true)->OnAccept({this, &Shop::Buy}, true).OnCancel(nullptr, true);
class WarningPanel final : public AgentObject<WarningPanel>, public IOrderedView, public engine::PointerClickListener {
 public:
  /// A new, bare panel; an earlier one stays until it closes. Only one below the fade can be an ordered view.
  static engine::Ref<WarningPanel> Show(bool layerAboveFade, bool isOrderedView);
  static engine::Ref<WarningPanel> Show(std::string message, bool layerAboveFade, bool isOrderedView);
  /// On Android its button leads to the store, and it cannot be dismissed.
  static engine::Ref<WarningPanel> ShowUpdateApplication();
  /// Answers the panel that is already shown, if there is one.
  static engine::Ref<WarningPanel> ShowWarningTryLater(bool layerAboveFade, bool isOrderedView);
  /// A tap around it closes it.
  static engine::Ref<WarningPanel> ShowPleaseWait(bool layerAboveFade, bool externalLink);
  static engine::Ref<WarningPanel> ShowNoConnection(bool layerAboveFade, bool isOrderedView);
  /// Closes the latest panel.
  static void Hide();
  static bool IsShown() { return static_cast<bool>(Instance()); }

  void Describe(engine::Fields& fields) override;

  WarningPanel& SetMessage(std::string text);
  WarningPanel& SetTitle(std::string text);
  /// The actions may be empty.
  WarningPanel& OnAccept(engine::Action onAccept, bool closeOnAccept);
  WarningPanel& OnCancel(engine::Action onCancel, bool closeOnCancel);
  /// For a tap on none of its controls.
  WarningPanel& OnFadeClick(engine::Action onFadeClick, bool closeOnClick);
  /// A check box; an empty message hides it.
  WarningPanel& SetToggle(std::string message, engine::Callback<bool> onToggle, bool defValue);
  /// Whether the box is ticked; none without the template.
  std::optional<bool> TryGetToggleValue() const;
  /// A tap on the picture does what the accept button does.
  WarningPanel& SetImage(engine::Asset<engine::Picture> picture, bool isBlinking);

  /// Has the indicator fill and empty for as long as it is shown.
  WarningPanel& SetEndlessProgress(bool withRotation);
  /// Shows the indicator filled from 0 to 1.
  void SetProgress(float percent);
  void HideProgressIndicator();

  /// Closes it. Closing twice is harmless.
  void HideMessage();
  /// Closes it after so many real seconds.
  WarningPanel& HideMessage(float delay);

 private:
  void Update() override;
  void OnVisibilityChanged(bool visible) override;
  void OnPointerClick(const engine::PointerEvent& /*event*/) override { _clickOnFade.Raise(); }

  void ShowButton(engine::Button& button, engine::Action action, bool close);
  void Close() { HideMessage(); }
  void Accept() { _acceptButton->OnClick().Raise(); }
  void Trigger(std::string_view trigger);
  void SetImageAlpha(float alpha);
  void StopEndlessProgress();
  engine::Routine EndlessIndicatorAction();
  void Remove();

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Text> _titleText;
  engine::Ref<engine::Text> _warningText;
  engine::Ref<engine::Toggle> _toggle;
  engine::Ref<engine::Text> _toggleText;
  engine::Ref<engine::Image> _image;
  engine::Ref<engine::Image> _processIndicator;
  engine::Ref<engine::Button> _acceptButton;
  engine::Ref<engine::Button> _cancelButton;

  engine::Event<> _clickOnFade;
  bool _isEmptyTemplate = false;
  bool _endlessProcessEnabled = false;
  std::optional<float> _closeDelay;
  bool _disposed = false;
};

}  // namespace QEL
