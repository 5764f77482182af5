/*
 * Components that lead out of the game by opening web pages, legal texts or promotional links. The
 * two URL buttons pick their address by platform at the moment of the tap, while
 * ExternalLinkComponent opens nothing itself and only turns visibility changes into scene actions.
 */
#include "framework/store/link_components.h"

#include "engine/device/device.h"
#include "engine/services/link_opener.h"
#include "framework/core/settings.h"

namespace QEL {

using namespace engine;

void OpenURL::Describe(Fields& fields) {
  // The publisher's site goes in first as the default, and the scene's "URL" field is read over
  // it.
  _url = QELSettings::Settings().publisher_site_url;
  fields.Optional("URL", _url);
  fields.Optional("overrideForIOS", _overrideForIOS);
}

void OpenURL::Click(const PointerEvent& /*event*/) {
  const bool ios = Device::GetPlatform() == Platform::Ios && !_overrideForIOS.empty();
  OpenLink(ios ? _overrideForIOS : _url);
}

void OpenPolicyURL::Describe(Fields& fields) { fields.Optional("openTermsOfUse", _openTermsOfUse); }

std::string OpenPolicyURL::GetURL() const {
  const QELSettingsData& settings = QELSettings::Settings();
  if (Device::GetPlatform() == Platform::Ios) return _openTermsOfUse ? settings.ios_terms_url : settings.ios_policy_url;
  return _openTermsOfUse ? settings.android_terms_url : settings.android_policy_url;
}

void OpenPolicyURL::Start() {
  // GetURL is asked again on the tap, so this only decides whether the button is seen at all.
  if (GetURL().empty()) GetObject().SetActive(false);
}

void OpenPolicyURL::Click(const PointerEvent& /*event*/) { OpenLink(GetURL()); }

void ExternalLinkComponent::Describe(Fields& fields) {
  fields.Optional("is_static", _isStatic);
  fields.Optional("OnExternalLinkHide", _onExternalLinkHide);
  fields.Optional("OnExternalLinkShow", _onExternalLinkShow);
}

// A static link registers at -100 and any other at 0, so the flag has to be set before the
// component is enabled.
void ExternalLinkComponent::OnEnable() { OrderedViewsManager::AddView(this, _isStatic ? -100 : 0); }

void ExternalLinkComponent::OnDisable() { OrderedViewsManager::RemoveView(this); }

// The manager was given a plain pointer to this view, so it must be dropped before the component
// is gone.
void ExternalLinkComponent::OnDestroy() { OrderedViewsManager::RemoveView(this); }

void ExternalLinkComponent::OnVisibilityChanged(bool visible) {
  (visible ? _onExternalLinkShow : _onExternalLinkHide).Raise();
}

}  // namespace QEL
