#pragma once

#include "engine/scene/component.h"

namespace QEL::Utility {

/// Shows an object of the scene while the device is offline.
class NoInternetPlug final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { _action.Stop(); }
  void Refresh();

  engine::Ref<engine::Object> _plug;
  /// Only when content comes in bundles.
  bool _forAssetBundlesOnly = false;
  engine::RoutineHandle _action;
};

}  // namespace QEL::Utility
