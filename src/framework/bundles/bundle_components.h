#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "framework/bundles/managed_bundle.h"

namespace QEL::AssetBundles {

/// The base of components that have to do with bundles. With bundle storage off they remove themselves.
class BundleBehaviour : public engine::Component {
 protected:
  virtual void Init() = 0;

 private:
  void Awake() final;
};

/// Shows how far a bundle has loaded, as a filling image and in per cent.
class BundleLoadingProgress : public BundleBehaviour {
 public:
  void Describe(engine::Fields& fields) override;

 protected:
  void Init() override;
  /// In the frame after the progress has reached 1.
  virtual void OnDone() {}
  /// Draws that progress.
  void Show(float value);

  engine::Ref<engine::Image> _progress;
  engine::Ref<engine::Text> _percent;

 private:
  void Update() override;

  int _bundle = 0;
  engine::Ref<ManagedBundle> _managedBundle;
  float _lastValue = 0;
};

/// Gives the image on its object a picture from a bundle, and follows the language if the bundle does.
class ImageFromBundle final : public BundleBehaviour {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override;
  void Init() override;
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  std::string _spriteName;
  int _bundle = 0;
  engine::Ref<ManagedBundle> _managedBundle;
};

/// The first tap on it fetches the main manifest anew and reloads the bundles.
class UpdateAssetBundlesButton final : public BundleBehaviour, public engine::PointerClickListener {
 private:
  void Init() override { _valid = true; }
  void OnPointerClick(const engine::PointerEvent& event) override;

  bool _valid = false;
};

}  // namespace QEL::AssetBundles
