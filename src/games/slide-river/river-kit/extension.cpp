/*
 * Lets callers treat an engine object as if its position and rotation were single three-part
 * vectors, by splitting each over the engine's separate calls for the plane, the depth and the
 * tilt. Beside these stand small independent helpers for vectors, clips, colours and events.
 */
#include "games/slide-river/river-kit/extension.h"

#include <cmath>

namespace DownhillAlongTheRiver::Extension {

using namespace engine;

void ResetTransfrom(Object& object) {
  SetPosition(object, Vec3(0));
  SetRotation(object, Vec3(0));
  object.SetLocalScale(1);
}

void ResetTransformToLocal(Object& object) {
  SetLocalPosition(object, Vec3(0));
  SetRotation(object, Vec3(0));
  object.SetLocalScale(1);
}

void SetPosition(Object& object, Vec3 position) {
  object.SetPosition(Vec2(position));
  object.SetDepth(position.z);
}

// The engine takes x and y together, so the current position fills in a missing one: at (3, 4), an
// x of 7 alone gives (7, 4).
void ChangePosition(Object& object, std::optional<float> x, std::optional<float> y, std::optional<float> z) {
  const Vec2 at = object.Position();
  object.SetPosition({x.value_or(at.x), y.value_or(at.y)});
  if (z) object.SetDepth(*z);
}

void SetLocalPosition(Object& object, Vec3 position) {
  object.SetLocalPosition(Vec2(position));
  object.SetLocalDepth(position.z);
}

void SetRotation(Object& object, Vec3 degrees) {
  object.SetLocalTilt({degrees.x, degrees.y});
  object.SetRotation(degrees.z);
}

// The depth axis has no scale of its own, so z is not kept.
void SetScale(Object& object, Vec3 scale) { object.SetLocalScale(Vec2(scale)); }

// The remainder takes the sign of the coordinate, so -7 by 5 gives -2 and not 3. A value of 0
// gives NaN.
Vec3 Modulo(Vec3 vector, int value) {
  const auto divisor = static_cast<float>(value);
  return {std::fmod(vector.x, divisor), std::fmod(vector.y, divisor), std::fmod(vector.z, divisor)};
}

float GetClipLength(const Animator& animator, std::string_view animationName) {
  if (!animator.HasClip(animationName))
    throw std::runtime_error(fmt::format("Don't find {} in animator", animationName));
  return animator.ClipLength(animationName);
}

std::vector<Vec3> ArrayTransfromToPosition(const std::vector<Ref<Object>>& objects) {
  std::vector<Vec3> positions;
  positions.reserve(objects.size());
  for (const Ref<Object>& object : objects) positions.emplace_back(object->Position(), object->Depth());
  return positions;
}

// Compares at three decimals: 0.5001 and 0.5004 both read 0.500 and are equal, while 0.5004 and
// 0.5006 differ.
bool Equals2(Color color, Color color2) {
  const auto text = [](Color c) { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); };
  return text(color) == text(color2);
}

void CallBack(Event<>& event, Action action) {
  // The listener lives as long as its owner, which the first call lets go.
  auto owner = std::make_shared<std::unique_ptr<Owner>>(std::make_unique<Owner>());
  const OwnerId id = (*owner)->Id();
  event.Add(Action(id, [owner, action = std::move(action)] {
    // The owner goes before the action runs, so an action that raises the same event again does
    // not come back here.
    owner->reset();
    action();
  }));
}

}  // namespace DownhillAlongTheRiver::Extension
