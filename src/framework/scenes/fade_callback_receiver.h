#pragma once

namespace QEL {

/// Hears of the screen's fades; see `ServiceFade::AddReceiver`. It must also be an `engine::Owner`.
class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;

  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
  /// Of equal receivers, only the first is registered.
  virtual bool Equals(const IFadeCallbackReceiver& other) const { return this == &other; }
};

}  // namespace QEL
