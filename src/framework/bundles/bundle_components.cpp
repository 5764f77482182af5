/*
 * Connects components on the screen to managed bundles. Awake calls Init when bundle storage is
 * allowed, and there the display and the image look up the bundle that their later callbacks use.
 * The progress display polls it in Update; the image takes its picture on enabling, and again when
 * a language has loaded if the bundle is localized.
 */
#include "framework/bundles/bundle_components.h"

#include "framework/bundles/bundles_manager.h"
#include "framework/core/next_frame_call.h"
#include "framework/core/settings.h"
#include "framework/localization/localization_manager.h"

namespace QEL::AssetBundles {

using namespace engine;

void BundleBehaviour::Awake() {
  if (QELSettings::AllowedAssetBundles()) return Init();
  SetEnabled(false);
  Destroy(Ref<Component>(this));
}

void BundleLoadingProgress::Describe(Fields& fields) {
  fields.Optional("bundle", _bundle);
  fields.Optional("progress", _progress);
  fields.Optional("percent", _percent);
}

void BundleLoadingProgress::Init() { _managedBundle = BundlesManager::GetBundle(_bundle); }

void BundleLoadingProgress::Update() {
  // _lastValue starts at 0, so nothing is drawn until the progress first moves. While it rests at
  // 1 this returns early, which keeps OnDone from being queued in every frame.
  if (!_managedBundle || _managedBundle->Progress() == _lastValue) return;
  Show(_managedBundle->Progress());
  if (_lastValue == 1) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
}

void BundleLoadingProgress::Show(float value) {
  if (_progress) _progress->SetFillAmount(value);
  // The cast drops the fraction, so 0.995 shows as 99%, and 1 blanks the text.
  if (_percent) _percent->SetText(value == 1 ? " " : fmt::format("{}%", static_cast<int>(value * 100)));
  _lastValue = value;
}

void ImageFromBundle::Describe(Fields& fields) {
  fields.Required("sprite_name", _spriteName);
  fields.Optional("bundle", _bundle);
}

void ImageFromBundle::Validate() const {
  if (!Get<Image>()) throw std::runtime_error("it needs an Image on its object");
}

void ImageFromBundle::Init() { _managedBundle = BundlesManager::GetBundle(_bundle); }

void ImageFromBundle::OnEnable() {
  if (!_managedBundle) return;
  if (_managedBundle->Data().localized) LocalizationManager::OnLanguageLoaded().Add({this, &ImageFromBundle::Refresh});
  Refresh();
}

void ImageFromBundle::OnDisable() { LocalizationManager::OnLanguageLoaded().Remove({this, &ImageFromBundle::Refresh}); }

// Reached through OnEnable and the listener that it adds, both after its null check of
// _managedBundle. When the picture cannot be loaded, the image keeps the one it has.
void ImageFromBundle::Refresh() {
  if (Asset<Picture> picture; _managedBundle->TryLoadAsset(_spriteName, picture)) Get<Image>()->SetPicture(picture);
}

void UpdateAssetBundlesButton::OnPointerClick(const PointerEvent&) {
  // The exchange clears the flag as it reads it, so further taps do nothing.
  if (std::exchange(_valid, false)) BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace QEL::AssetBundles
