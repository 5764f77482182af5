#pragma once

#include <vector>

#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/kit/helpers/trigger_enter_relay.h"

/// The magnet: for a few seconds, diamonds within its reach fly to the rider by themselves.
namespace Game::ZoverOzura2::Scripts::MagnetBonus {

/// Something that a magnet pulls to itself.
class IMagnetizable {
 public:
  virtual ~IMagnetizable() = default;
  virtual void Activate(engine::Ref<engine::Object> magnet) = 0;
};

class Magnet final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Switches the reach on, and its effect, for `Duration` seconds.
  void Activate();
  float Duration() const { return _duration; }
  engine::Event<>& OnActivate() { return _onActivate; }
  bool IsOn() const { return _collider2D->IsEnabled(); }

 private:
  void Validate() const override;
  void Awake() override;
  void OnEnter(engine::Collider& other);
  engine::Routine SwitchOffAfter(float seconds);

  engine::Ref<::Game::Scripts::Common::TriggerEnterRelay> _triggerEnterRelay;
  engine::Ref<engine::Collider> _collider2D;
  engine::Ref<engine::Object> _effect;  ///< shown round the rider while the reach is on
  float _duration = 5;
  std::vector<engine::Ref<IMagnetizable>> _magnetizables;
  engine::Event<> _onActivate;
};

/// A diamond that a magnet can pull: it flies straight at the rider until it is picked up.
class FlyableMagnetizableObject final : public engine::Component, public IMagnetizable {
 public:
  void Describe(engine::Fields& fields) override;
  void Activate(engine::Ref<engine::Object> magnet) override;

 private:
  void Awake() override { _rb2D = Get<engine::Rigidbody>(); }
  void FixedUpdate() override;

  float _attractionForce = 10;
  float _flightDuration = 1;
  engine::Ref<engine::Rigidbody> _rb2D;
  engine::Ref<engine::Object> _magnet;
};

/// The magnet lying on the slide.
class MagnetActivator final : public engine::Component, public engine::ContactListener {
 private:
  void OnTriggerEnter(engine::Collider& other) override;
};

/// The magnet's gauge, which empties over its time.
class MagnetUIProgress final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("filler", _filler); }
  void Initialize(engine::Ref<Magnet> magnet);

 private:
  void OnActivate();

  engine::Ref<engine::Image> _filler;
  float _duration = 5;
  engine::Tween _emptying;
};

}  // namespace Game::ZoverOzura2::Scripts::MagnetBonus
