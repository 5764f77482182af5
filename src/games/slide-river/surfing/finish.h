#pragma once

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/picture.h"
#include "framework/ui/control_handlers.h"
#include "game/kit/mini_game/controller_base.h"

namespace SurfingInPool {

/// The end of the ride: the camera pans along the pool, the stars come, and the dog and the water scooter go on.
class Scene16Controller final : public engine::Component {
 public:
  static constexpr float kCameraGoal = 17;
  static constexpr float kPanSeconds = 3.5f;
  static constexpr float kScooterLead = 0.85f;  ///< what the scooter gains on the dog in every physics step

  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void FixedUpdate() override;
  engine::Routine Scene16();

  engine::Ref<engine::Object> mainCam;
  engine::Ref<engine::Object> doge;
  engine::Ref<engine::Object> m_Skuter;
  float biasX = 0;
  float x = 0;
};

/// The mini-game base alone, for the way out.
class SurfingInPoolController final : public Game::ControllerBase {};

/// Stops the background slowing down after a fall.
class DeleteTween final : public QEL::ButtonClickHandler {
 public:
  void OnButtonClick() override;
};

/// A line from a hinge's pin to another object, such as a tow rope.
class DrawLineRenderer final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::Object> m_Finish;
  engine::Asset<engine::Picture> m_Material;
  engine::Ref<engine::HingeJoint> m_Hinge;
  engine::Vec3 m_Bias{0.2f, 0, 0};
  engine::Ref<engine::LineRenderer> line;
};

/// Keeps the end of its object's line on another object.
class Rope final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void Update() override;

  engine::Ref<engine::Object> node;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Vec2 end{0};
};

/// Moves its body to where the target is, in each physics step.
class MoveToTargetScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Awake() override;
  void FixedUpdate() override;

  engine::Ref<engine::Object> m_Target;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
};

/// Drifts its object sideways at a steady speed.
class PositionToSpeedConverter final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  float Speed() const { return speed; }
  void SetSpeed(float value) { speed = value; }
  int Direction() const { return direction; }
  void SetDirection(int value) { direction = value; }

 private:
  void Update() override;

  float speed = 0;
  int32_t direction = -1;
};

/// One object that a `ParallaxController` moves, and how fast.
struct ParallaxGroup {
  engine::Ref<engine::Object> group;
  float m_MoveSpeed = 0;

  void Describe(engine::Fields& fields);
};

/// Moves groups of scenery sideways, each at its own speed.
class ParallaxController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Update() override;

  std::vector<ParallaxGroup> m_ParallaxGroups;
  bool direction = true;  ///< to the left
};

/// A piece of moving scenery that comes round again once it has passed its border.
class ParallaxElement final : public engine::Component {
 public:
  static constexpr float kLeastGap = 20;
  static constexpr float kMostGap = 30;

  void Describe(engine::Fields& fields) override;

 private:
  void Update() override;

  float m_Border = -20;
  bool isBackground = false;
  float m_BackgroundStep = 19;
};

/// How an object is placed differently on a 4:3 screen.
class Resize final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  float yOffset = 0;
  float xOffset = 0;
  float scaleX = 0;
  float scaleY = 0;
};

/// Zooms the camera for 4:3 and for 16:9 screens, and moves things for 4:3 ones. Other shapes keep the scene's own.
class CameraAspectBehaviour final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Fits the camera and the objects to the screen's shape, given as width over height.
  void Fit(float aspect);

 private:
  void Awake() override;

  std::vector<engine::Ref<Resize>> toResize;
  float cameraZoom16_9 = 5;
  float cameraZoom4_3 = 5;
  engine::Ref<engine::Camera> camToResize;
};

enum class EventParapameterType { WITHOUT_PARAMETER = 0, STRING = 1, FLOAT = 2, INT = 3 };

/// An event to add to an animator's clip: an action of its object, called at a time in the clip.
struct CustomAnimationEvent {
  std::string _eventAnimationName;
  std::string _eventFunctionName;
  float _customEventTime = 0;
  std::string _functionStringParameter;
  float _functionFloatParameter = 0;
  int32_t _functionIntParameter = 0;
  EventParapameterType _eventParameterType = EventParapameterType::WITHOUT_PARAMETER;

  const std::string& EventAnimationName() const { return _eventAnimationName; }
  /// What the animator calls: the action's name, with its parameter in brackets.
  std::string Call() const;

  void Describe(engine::Fields& fields);
};

/// Adds events to the clips of its object's animator when it starts.
class CustomEventsController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;

  std::vector<CustomAnimationEvent> _customAnimationEvents;
};

}  // namespace SurfingInPool
