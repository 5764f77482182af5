#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "game/kit/ambience/visitor.h"

// Background things that live by themselves.

namespace Game::Ambience {

/// A child who idles, sparkles for a moment and is somebody else, over and over.
class KidController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override;
  void Start() override;
  void OnComplete(std::string_view clip);
  /// Ends the sparkle, and begins the next look.
  void Hide();

  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Ref<engine::Object> _particle;
  Skins _skin{"CatGirl",   "DogBoy",     "NomboBoy", "NomboGirl", "PandaBoy",
              "PandaGirl", "RaccoonBoy", "RhinoBoy", "RhinoGirl"};
};

/// Sways a palm out of step with its neighbours.
class PalmaScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override { _skeletonAnimation->RequireClips({_animation}); }
  void Start() override;

  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  std::string _animation;
};

/// Keeps doors open while anything is in its trigger. Their animator has the triggers "Open" and "Close".
class AutoOpenDoors final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("doors", _doors); }

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnDisable() override;
  void Close();

  engine::Ref<engine::Animator> _doors;
  bool _isClosing = true;
};

}  // namespace Game::Ambience
