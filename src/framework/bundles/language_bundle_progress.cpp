/*
 * Shows on a language button how the download of that language goes. Init finds the button and the
 * parts to draw on, Start subscribes to the storage's target changes, and each change either greys
 * the button and shows the flag or restores it at once. OnDone undoes what OnTargetChanged set up.
 */
#include "framework/bundles/language_bundle_progress.h"

#include "framework/localization/localization_manager.h"

namespace QEL::AssetBundles {

using namespace engine;
using Localization::LangButton;

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f};

/// The first below the object, passing over the object's own.
template <class T>
Ref<T> FirstBelow(const Object& object) {
  for (const Ref<T>& each : object.GetAllInChildren<T>()) {
    // The search also yields a component on the object itself, which here would be the button's
    // own picture rather than the progress one.
    if (&each->GetObject() != &object) return each;
  }
  return nullptr;
}

}  // namespace

void LanguageBundleProgress::Validate() const {
  if (!Get<LangButton>()) throw std::runtime_error("it needs a LangButton on its object");
}

void LanguageBundleProgress::Init() {
  BundleLoadingProgress::Init();
  _langButton = Get<LangButton>();
  if (!_progress) _progress = FirstBelow<Image>(GetObject());
  if (!_percent) _percent = FirstBelow<Text>(GetObject());
  if (_progress) _progress->SetEnabled(false);
}

void LanguageBundleProgress::Start() {
  // With another kind of storage this is null, and the component never subscribes.
  _storage = LocalizationManager::Storage().As<LocalizationBundles>();
  if (_storage) _storage->OnTargetChanged().Add({this, &LanguageBundleProgress::OnTargetChanged});
}

void LanguageBundleProgress::OnTargetChanged(Language target) {
  // Going back to the loaded language downloads nothing, so no progress would ever end the wait.
  const bool ready = _storage->IsLanguageReady();
  Show(ready ? 1 : 0);
  SetEnabled(!ready);
  if (ready) return OnDone();

  _langButton->GetButtonImage()->SetColor(kGrey);
  // The progress picture is optional; the button is tinted either way.
  if (!_progress) return;
  _progress->SetPicture(_langButton->GetLangSprite(target));
  _progress->SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
  _langButton->GetButtonImage()->SetColor(kWhite);
  if (!_progress) return;
  _progress->SetPicture(nullptr);
  _progress->SetEnabled(false);
}

}  // namespace QEL::AssetBundles
