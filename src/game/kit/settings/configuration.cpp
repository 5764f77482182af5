/*
 * Places objects by the shape of the screen, in two ways. ConfigureObject looks up a pose from the
 * scene's data by a ratio that is detected once and kept, while ConfigureObjects tests the screen
 * against a fixed table. Both take the first match and leave the object alone when there is none.
 */
#include "game/kit/settings/configuration.h"

#include <algorithm>
#include <array>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace Game {

using namespace engine;

namespace Configuration {
namespace {

struct DetectedRatio {
  // Runs when the global is first created, so a later change of the screen's shape is not noticed.
  AspectRatio ratio = ScreenShape().value_or(AspectRatio::_20x9);
};

}  // namespace

AspectRatio AspectRatioScript::GetAspectRatio() { return Global<DetectedRatio>().ratio; }

void Data::Describe(Fields& fields) {
  fields.Required("aspectRatio", aspectRatio);
  fields.Optional("position", m_LocalPosition);
  fields.Optional("scale", m_LocalScale);
  fields.Optional("rotation", m_LocalRotation);
}

void ConfigureObject::Awake() {
  const auto pose = std::ranges::find(m_Data, AspectRatioScript::GetAspectRatio(), &Data::aspectRatio);
  if (pose == m_Data.end()) return;
  Place(pose->m_LocalPosition);
  GetObject().SetLocalTilt(Vec2(pose->m_LocalRotation));
  GetObject().SetLocalRotation(pose->m_LocalRotation.z);
  GetObject().SetLocalScale(pose->m_LocalScale);
}

void ConfigureObject::Place(Vec3 position) {
  // An interface element is placed relative to its anchors and ignores z; another object takes z
  // as its depth.
  if (const auto box = Get<RectTransform>()) {
    Log::Info("({}, {})", box->AnchoredPosition().x, box->AnchoredPosition().y);
    box->SetAnchoredPosition(Vec2(position));
    Log::Info("({}, {})", position.x, position.y);
  } else {
    GetObject().SetLocalPosition(Vec2(position));
    GetObject().SetLocalDepth(position.z);
  }
}

}  // namespace Configuration

void ConfigureObjects::Start() {
  struct Pose {
    float ratio;
    Vec2 position;
    Vec2 scale;
  };
  constexpr std::array<Pose, 4> kPoses{{
      {4.f / 3, {-400.5f, -111.7f}, {60, 65}},
      {16.f / 9, {-546.4f, -111.2f}, {65, 65}},
      {1.6f, {-490.4f, -111.8f}, {60, 65}},
      {5.f / 3, {-512.8f, -111.2f}, {63, 65}},
  }};

  // A 1280 by 800 screen has the aspect 1.6, so the part goes to x -490.4 with scale 60 by 65.
  const auto pose = std::ranges::find_if(kPoses, [](const Pose& each) { return HasScreenAspect(each.ratio); });
  if (pose == kPoses.end()) return;
  _part->SetLocalPosition(pose->position);
  _part->SetLocalDepth(0);
  _part->SetLocalScale(pose->scale);
}

}  // namespace Game
