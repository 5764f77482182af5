#pragma once

#include <string>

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
