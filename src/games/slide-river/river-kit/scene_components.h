#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "framework/scenes/scenes.h"

// The river kit's small scene components.

namespace DownhillAlongTheRiver {

/// Moves on to the scene, unless the child is already on the way to another.
void GoOn(QEL::Scenes scene);

/// Plays one animator state as its object starts, and again each time it comes back on.
class SelectePlayAnimation final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("animationName", animationName); }

 private:
  void Start() override;
  void OnEnable() override;

  std::string animationName;
  engine::Ref<engine::Animator> animator;
};

/// Puts attachments into slots of its object's skeleton as it starts, in order.
class SlotActivator final : public engine::Component {
 public:
  struct Data {
    std::string Slot;
    std::string Attachment;

    void Describe(engine::Fields& fields) {
      fields.Required("Slot", Slot);
      fields.Required("Attachment", Attachment);
    }
  };

  void Describe(engine::Fields& fields) override { fields.Required("slots", _data); }

 private:
  void Start() override;

  std::vector<Data> _data;
};

/// Lets an animation event move its object's renderer in the drawing order: `ChangeOrder(12)`.
class SpineChangeSortingOrder final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Action("ChangeOrder", this, &SpineChangeSortingOrder::ChangeOrder);
  }
  void ChangeOrder(int order);

 private:
  void Awake() override { _mesh = Get<engine::Renderer>(); }

  engine::Ref<engine::Renderer> _mesh;
};

/// Tells the overlay canvas, when there is one, where its skip button leads.
class SkipScene final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override { fields.Required("NextScene", NextScene); }

 private:
  void Start() override;

  QEL::Scenes NextScene = QEL::Scenes::None;
};

/// Leaves for the next scene when its cut-scene has played to the end.
class TimeLineWaiter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Required("timeline", _timeline);
    fields.Required("NextScene", NextScene);
  }

 private:
  void Start() override;
  void OnDestroy() override;
  void Stopped();

  engine::Ref<engine::Timeline> _timeline;
  QEL::Scenes NextScene = QEL::Scenes::None;
};

enum class Music { LOOP_4, LOOP_24 };

/// The scene's tune for as long as the scene lasts; it stops every sound as it ends.
class BackgroundMusic final : public engine::Component {
 public:
  BackgroundMusic();
  void Describe(engine::Fields& fields) override { fields.Optional("Track", Track); }

 private:
  void Start() override;
  void OnDestroy() override;

  std::map<Music, std::string> _data;
  Music Track = Music::LOOP_4;
};

enum class AspectRatio { none, r16_9, r5_3, r16_10, r3_2, r4_3 };

/// Widens its camera's view on screens squarer than 16:9, once, and goes.
class CameraAspectResize final : public engine::Component {
 public:
  static float CurrentCameraSize(float defaultSize, float aspectRatio);
  /// Sorts the aspect into its class, and keeps that as the current one.
  static AspectRatio CalculateAspect(float aspectRatio);
  /// The main camera's class, sorted the first time it is asked.
  static AspectRatio CurrentAspect();

 private:
  void Awake() override;

  static AspectRatio currAspect;
};

/// Moves a camera by a share (0 to 1) of the way to where it would stand over the target.
void StepCameraTowards(engine::Object& camera, const engine::Object& target, engine::Vec3 offset, float share);

/// Follows a target by a fixed share of the way each frame.
class FollowSmoothCamera final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;
  void SetTarget(engine::Ref<engine::Object> target) { _target = target; }
  engine::Ref<engine::Object> Target() const { return _target; }
  /// Lets go of the target and puts the camera there.
  void SetCameraPosition(engine::Vec3 position);

 private:
  void Awake() override;
  void Update() override;

  engine::Ref<engine::Object> _target;
  float smoothSpeed = 0.125f;
  engine::Vec3 offset{0, 0, 0};
  engine::Ref<engine::Camera> _camera;
};

}  // namespace DownhillAlongTheRiver
