#pragma once

#include <string>

#include "framework/ui/ordered_views.h"
#include "framework/ui/pointer_click.h"

namespace QEL {

/// Opens a web or store link when tapped; on iOS its own link, when it has one.
class OpenURL final : public PointerClickBase {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Click(const engine::PointerEvent& event) override;

  std::string _url;
  std::string _overrideForIOS;
};

/// Opens the privacy policy, or the terms of use, of the settings for this platform. Without a link it hides.
class OpenPolicyURL final : public PointerClickBase {
 public:
  void Describe(engine::Fields& fields) override;
  std::string GetURL() const;

 private:
  void Start() override;
  void Click(const engine::PointerEvent& event) override;

  bool _openTermsOfUse = false;
};

/// A link out of the game, such as a house ad or a store button, that gives way to the pop-ups above it. A static one
/// sits under every pop-up; any other comes above the current top. What showing and hiding do is the scene's.
class ExternalLinkComponent : public engine::Component, public IOrderedView {
 public:
  void Describe(engine::Fields& fields) override;

  void Show(bool visible) { OnVisibilityChanged(visible); }
  bool IsStatic() const { return _isStatic; }
  void OnVisibilityChanged(bool visible) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool _isStatic = false;
  engine::ActionList<> _onExternalLinkHide;
  engine::ActionList<> _onExternalLinkShow;
};

/// The button that offered a newer version. The version check is off, so it hides itself.
class UpdateAppButton final : public engine::Component {
 private:
  void Awake() override { GetObject().SetActive(false); }
};

/// The version check, which is switched off: it never finds an update.
namespace CheckVersionModule {
inline bool IsAvailableUpdateApp() { return false; }
}  // namespace CheckVersionModule

}  // namespace QEL
