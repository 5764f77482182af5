#pragma once

#include "engine/scene/component.h"

namespace QEL {

/// Shows the progress of loading while it is enabled.
class LoadingWidget : public engine::Component {
 private:
  /// Shows that nothing has been reported yet.
  virtual void Reset() { Show(0); }
  virtual void Show(float progress) = 0;

  void OnEnable() final;
  void OnDisable() final;
};

/// Fills its object's image.
class LoadingIndicator final : public LoadingWidget {
  void Show(float progress) override;
};

/// Writes "42.5 %" in its object's text.
class LoadingPercent final : public LoadingWidget {
  void Reset() override;
  void Show(float progress) override;
};

/// Stretches its object's rectangle across the parent's.
class LoadingProgressRect final : public LoadingWidget {
  void Show(float progress) override;
};

}  // namespace QEL
