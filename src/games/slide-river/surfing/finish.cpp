/*
 * Plays the last scene of the pool ride, and supplies small scene parts for lines, drifting
 * scenery, screen shapes and animation events. The finish runs as one coroutine that sets tweens
 * going and waits out their lengths; the physics step starts carrying the scooter once the
 * coroutine has noted the dog's place in `x`. The other components work apart from one another on
 * the settings named in their `Describe`. Several of them look for an unset reference on their own
 * object as they wake or start, before their updates need it.
 */
#include "games/slide-river/surfing/finish.h"

#include <fmt/format.h>

#include "engine/device/device.h"
#include "engine/tween/tweens.h"
#include "game/flow/data_script.h"
#include "game/kit/mini_game/finish_controller.h"
#include "games/slide-river/surfing/run.h"

namespace SurfingInPool {

using namespace engine;

namespace {

constexpr float kDogGoal = 7.5f;
constexpr float kDogSeconds = 2.5f;
constexpr float kDogAwayGoal = 13;
constexpr float kDogAwaySeconds = 1.5f;

constexpr float kLineWidth = 0.17f;

// Aspect ratios times 100.
constexpr int kNarrowestOld = 130;
constexpr int kWidestOld = 140;
// Both ranges include their ends. 16:9 gives 177 and falls in this one, while 3:2 gives 150 and
// falls in neither.
constexpr int kNarrowestWide = 166;
constexpr int kWidestWide = 179;

}  // namespace

// The finish

void Scene16Controller::Describe(Fields& fields) {
  fields.Required("mainCam", mainCam);
  fields.Required("doge", doge);
  fields.Required("m_Skuter", m_Skuter);
}

void Scene16Controller::Start() {
  if (const auto data = Game::DataScript::Instance()) data->ChangeBackgroundMusic();
  // Zero marks that the dog has not set off, so `FixedUpdate` leaves the scooter alone during the
  // camera's pan.
  x = 0;
  StartRoutine(Scene16());
}

// Nothing here waits on a tween itself. Each wait uses the same constant as the tween before it,
// so changing a duration through its constant keeps the two in step.
Routine Scene16Controller::Scene16() {
  MoveXTo(mainCam, kCameraGoal, kPanSeconds).SetEase(Ease::Linear);
  co_await Seconds(kPanSeconds);

  if (const auto panel = Game::FinishController::Instance()) panel->Stars3();
  LocalMoveXTo(doge, kDogGoal, kDogSeconds).SetEase(Ease::Linear);
  biasX = 0;
  // Takes the dog's world place, though the tween works in local space, because `FixedUpdate`
  // compares world places. Setting it here also makes the first difference a single step's travel
  // and not the whole distance from 0.
  x = doge->Position().x;
  co_await Seconds(kDogSeconds);

  Device::Vibrate();
  LocalMoveXTo(doge, kDogAwayGoal, kDogAwaySeconds);
  co_await Seconds(kDogAwaySeconds);
}

// Carries the scooter by what the dog moved since the last physics step, plus the lead. If the dog
// went 0.05, the scooter goes 0.05 + 0.85 = 0.9. The lead is added per step and not per second, so
// the scooter's pace depends on the physics rate, and it goes on after the dog's last tween.
void Scene16Controller::FixedUpdate() {
  if (x == 0) return;
  biasX = doge->Position().x - x;
  x = doge->Position().x;
  const Vec2 scooter = m_Skuter->Position();
  m_Skuter->SetPosition({scooter.x + biasX + kScooterLead, scooter.y});
}

// Finds the tween by the identifier that `Scene16minigame9::StopMoving` gives it, so this button
// needs no reference to the run or its background.
void DeleteTween::OnButtonClick() { Tweens::WithId(Scene16minigame9::kSlowDownTween).Kill(); }

// Lines

void DrawLineRenderer::Describe(Fields& fields) {
  fields.Required("m_Finish", m_Finish);
  fields.Optional("m_Material", m_Material);
  fields.Optional("m_Hinge", m_Hinge);
  fields.Optional("m_Bias", m_Bias);
}

void DrawLineRenderer::Start() {
  if (!m_Hinge) m_Hinge = Get<HingeJoint>();
  line = GetObject().GetOrAdd<LineRenderer>();
  // `Update` only overwrites points 0 and 1, so both must exist beforehand. World space goes with
  // it, as `Update` writes world places.
  line->SetPoints({Vec2(0), Vec2(0)});
  line->SetWorldSpace(true);
  line->SetWidth(kLineWidth);
  line->SetColor(kWhite);
  if (m_Material) line->SetPicture(m_Material, true);
  // The bias is applied to the far object once, here, and taken off the hinge's anchor in each
  // `Update`. With the default of 0.2 the object shifts 0.2 to the right in its parent's space,
  // and the near end starts 0.2 to the left of the pin in this object's space. The depth is moved
  // separately because `Vec2` drops z.
  m_Finish->SetLocalPosition(m_Finish->LocalPosition() + Vec2(m_Bias));
  m_Finish->SetLocalDepth(m_Finish->LocalDepth() + m_Bias.z);
}

void DrawLineRenderer::Update() {
  // Without a hinge there is no pin to start from, and the line keeps the two zero points from
  // `Start`.
  if (!m_Hinge) return;
  line->SetPoint(0, GetObject().ToWorld() * (m_Hinge->Anchor() - Vec2(m_Bias)));
  line->SetPoint(1, m_Finish->Position());
}

void Rope::Describe(Fields& fields) {
  fields.Required("node", node);
  fields.Optional("lineRenderer", lineRenderer);
}

void Rope::Awake() {
  if (!lineRenderer) lineRenderer = Get<LineRenderer>();
}

// Only the second point follows the node; the first stays as the line was set up. The node's world
// place is turned into this object's space first, so the line has to be one drawn in local space.
void Rope::Update() {
  if (!lineRenderer || lineRenderer->Points().size() < 2) return;
  end = GetObject().ToLocal() * node->Position();
  lineRenderer->SetPoint(1, end);
}

// Movers

void MoveToTargetScript::Describe(Fields& fields) {
  fields.Optional("m_Target", m_Target);
  fields.Optional("m_Rigidbody", m_Rigidbody);
}

void MoveToTargetScript::Awake() {
  // With no target set, the body is sent to its own object's place.
  if (!m_Target) m_Target = GetObject();
  if (!m_Rigidbody) m_Rigidbody = Get<Rigidbody>();
}

void MoveToTargetScript::FixedUpdate() {
  if (m_Rigidbody && m_Target) m_Rigidbody->MovePosition(m_Target->Position());
}

void PositionToSpeedConverter::Describe(Fields& fields) {
  fields.Optional("speed", speed);
  fields.Optional("direction", direction);
}

void PositionToSpeedConverter::Update() {
  // `direction` is a plain factor: -1 goes left, 1 goes right, 0 stands still, and larger numbers
  // multiply the speed. Speed 2 with direction -1 moves 0.04 to the left in a frame of 0.02
  // seconds.
  GetObject().Translate({speed * static_cast<float>(direction) * Time::Delta(), 0});
}

void ParallaxGroup::Describe(Fields& fields) {
  fields.Required("group", group);
  fields.Optional("m_MoveSpeed", m_MoveSpeed);
}

void ParallaxController::Describe(Fields& fields) {
  fields.Required("m_ParallaxGroups", m_ParallaxGroups);
  fields.Optional("direction", direction);
}

void ParallaxController::Update() {
  // The flag turns into a sign here, so a group with a negative speed runs against the rest.
  const float sign = direction ? -1.f : 1.f;
  for (const ParallaxGroup& group : m_ParallaxGroups) {
    if (group.group) group.group->Translate({sign * Time::Delta() * group.m_MoveSpeed, 0});
  }
}

void ParallaxElement::Describe(Fields& fields) {
  fields.Optional("m_Border", m_Border);
  fields.Optional("isBackground", isBackground);
  fields.Optional("m_BackgroundStep", m_BackgroundStep);
}

// Moves the piece on by a step from where it is, not from the border, so what it overshot is kept.
// A background goes two steps: with a step of 19, pieces at -21 and -2 become 17 and -2, still 19
// apart. Other pieces go on by a random 20 to 30, which varies the gaps between them.
void ParallaxElement::Update() {
  Object& self = GetObject();
  const Vec2 place = self.Position();
  if (place.x >= m_Border) return;
  const float step = isBackground ? 2 * m_BackgroundStep : Random().Range(kLeastGap, kMostGap);
  const Vec2 next{place.x + step, place.y};
  self.SetPosition(next);
  self.SetDepth(0);
  if (isBackground) {
    Log::Info("({}, {}) || {}", place.x, place.y, m_BackgroundStep);
    Log::Info("({}, {})", next.x, next.y);
    Log::Info("({}, {}, 0)", next.x, next.y);
  }
}

// Screen shapes

void Resize::Describe(Fields& fields) {
  fields.Optional("yOffset", yOffset);
  fields.Optional("xOffset", xOffset);
  fields.Optional("scaleX", scaleX);
  fields.Optional("scaleY", scaleY);
}

void CameraAspectBehaviour::Describe(Fields& fields) {
  fields.Optional("toResize", toResize);
  fields.Optional("cameraZoom16_9", cameraZoom16_9);
  fields.Optional("cameraZoom4_3", cameraZoom4_3);
  fields.Optional("camToResize", camToResize);
}

void CameraAspectBehaviour::Awake() {
  if (!camToResize) camToResize = Get<Camera>();
  if (camToResize) Fit(camToResize->Aspect());
}

// Offsets are added to the present place while scales replace the old ones, so a second call on a
// 4:3 screen would shift the objects again. `Awake` calls it once.
void CameraAspectBehaviour::Fit(float aspect) {
  // The fraction is cut off, not rounded: 4:3 is 1.333 and gives 133.
  const int ratio = static_cast<int>(aspect * 100);
  if (ratio >= kNarrowestOld && ratio <= kWidestOld) {
    for (const Ref<Resize>& resize : toResize) {
      if (!resize) continue;
      Object& object = resize->GetObject();
      object.SetLocalPosition(object.LocalPosition() + Vec2(resize->xOffset, resize->yOffset));
      Vec2 scale = object.LocalScale();
      // A scale of 0 means that this axis keeps its own, so objects can be moved without being
      // resized.
      if (resize->scaleX != 0) scale.x = resize->scaleX;
      if (resize->scaleY != 0) scale.y = resize->scaleY;
      object.SetLocalScale(scale);
    }
    if (camToResize) camToResize->SetSize(cameraZoom4_3);
  } else if (ratio >= kNarrowestWide && ratio <= kWidestWide) {
    if (camToResize) camToResize->SetSize(cameraZoom16_9);
  }
}

// Animation events

void CustomAnimationEvent::Describe(Fields& fields) {
  fields.Required("_eventAnimationName", _eventAnimationName);
  fields.Required("_eventFunctionName", _eventFunctionName);
  fields.Optional("_customEventTime", _customEventTime);
  fields.Optional("_functionStringParameter", _functionStringParameter);
  fields.Optional("_functionFloatParameter", _functionFloatParameter);
  fields.Optional("_functionIntParameter", _functionIntParameter);
  fields.Optional("_eventParameterType", _eventParameterType);
}

// Builds the text of the call from the one parameter that the type selects; the other two are
// ignored. A function `Play` with the integer 3 gives `Play(3)`, and without a parameter it gives
// just `Play`.
std::string CustomAnimationEvent::Call() const {
  switch (_eventParameterType) {
    case EventParapameterType::STRING:
      return fmt::format("{}({})", _eventFunctionName, _functionStringParameter);
    case EventParapameterType::FLOAT:
      return fmt::format("{}({})", _eventFunctionName, _functionFloatParameter);
    case EventParapameterType::INT:
      return fmt::format("{}({})", _eventFunctionName, _functionIntParameter);
    case EventParapameterType::WITHOUT_PARAMETER:
      break;
  }
  return _eventFunctionName;
}

void CustomEventsController::Describe(Fields& fields) {
  fields.Optional("_customAnimationEvents", _customAnimationEvents);
}

void CustomEventsController::Start() {
  const Ref<Animator> animator = Get<Animator>();
  if (_customAnimationEvents.empty() || !animator) return;
  for (const CustomAnimationEvent& event : _customAnimationEvents) {
    // A missing clip costs only its own event: the warning names it, and the loop goes on to the
    // rest.
    if (!animator->HasClip(event.EventAnimationName())) {
      Log::Warning("{} has no clip '{}' to add '{}' to", GetObject().Name(), event.EventAnimationName(),
                   event._eventFunctionName);
      continue;
    }
    animator->AddEvent(event.EventAnimationName(), event._customEventTime, event.Call());
  }
}

}  // namespace SurfingInPool
