/*
 * Ties a toggle to one language: on waking it hides or takes its starting state, and later sets
 * the language when turned on.
 */
#include "framework/localization/lang_toggle.h"

#include "engine/ui/toggle.h"
#include "framework/localization/languages.h"

namespace QEL::Localization {

using namespace engine;

void LangToggle::Validate() const {
  if (!Get<Toggle>()) throw std::runtime_error("it needs a Toggle on its object");
}

void LangToggle::Awake() {
  if (!Languages::IsAvailable(_lang)) return GetObject().SetActive(false);
  const Ref<Toggle> toggle = Get<Toggle>();
  // Set before the listener is added, so that showing the present language does not set it again.
  if (_lang == Languages::GetLanguage()) toggle->SetOn(true);
  toggle->OnValueChanged().Add({this, &LangToggle::OnValueChanged});
}

void LangToggle::OnValueChanged(bool on) const {
  if (on) Languages::SetLanguage(_lang);
}

}  // namespace QEL::Localization
