#pragma once

#include "engine/core/event.h"
#include "engine/physics/contact_listener.h"

namespace Game::Scripts::Common {

/// Lets a component elsewhere hear of what enters the trigger on this object.
class OnTriggerEnter2DComponent final : public engine::Component, public engine::ContactListener {
 public:
  engine::Event<engine::Collider&>& OnEnter() { return _onEnter; }

 private:
  void OnTriggerEnter(engine::Collider& other) override { _onEnter.Raise(other); }

  engine::Event<engine::Collider&> _onEnter;
};

using TriggerEnterRelay = OnTriggerEnter2DComponent;

}  // namespace Game::Scripts::Common
