#pragma once

#include "engine/input/key.h"
#include "framework/core/agent_object.h"
#include "framework/core/safe_event.h"

namespace QEL {

/// Watches some keys, at first only Escape, which is also a phone's back key. It is deaf while a transition runs.
class KeyListener final : public AgentObject<KeyListener> {
 public:
  /// Raised with each watched key that went down.
  static SafeEvent<engine::Key>& OnKeyPressed();
  /// Watches the key too, and subscribes the callback if there is one.
  static void AddKey(engine::Key key, engine::Callback<engine::Key> callback = nullptr);
  static void RemoveKey(engine::Key key);

 private:
  void Update() override;
};

}  // namespace QEL
