#pragma once

#include <optional>
#include <random>
#include <string>

#include "engine/animation/animator.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"

// The river kit's small helpers on the engine's types. A world rotation here is the turn about the x, y and z axes in
// degrees: the tilt and the rotation in the plane.

namespace DownhillAlongTheRiver {

enum class Personage { FATHER, MOTHER, SON, DAUGHTER };
/// Named for the score, which nothing keeps yet.
enum class Data { POINTS };

namespace Extension {

void ResetTransfrom(engine::Object& object);
void ResetTransformToLocal(engine::Object& object);
void SetPosition(engine::Object& object, engine::Vec3 position);
inline void SetPosition(engine::Object& object, float x = 0, float y = 0, float z = 0) {
  SetPosition(object, engine::Vec3(x, y, z));
}
/// Sets the world position, keeping each coordinate that is not given.
void ChangePosition(engine::Object& object, std::optional<float> x = {}, std::optional<float> y = {},
                    std::optional<float> z = {});
void SetLocalPosition(engine::Object& object, engine::Vec3 position);
inline void SetLocalPosition(engine::Object& object, float x = 0, float y = 0, float z = 0) {
  SetLocalPosition(object, engine::Vec3(x, y, z));
}
void SetRotation(engine::Object& object, engine::Vec3 degrees);
inline void SetRotation(engine::Object& object, float x = 0, float y = 0, float z = 0) {
  SetRotation(object, engine::Vec3(x, y, z));
}
void SetScale(engine::Object& object, engine::Vec3 scale);
inline void SetScale(engine::Object& object, float x = 0, float y = 0, float z = 0) {
  SetScale(object, engine::Vec3(x, y, z));
}
/// The remainder of each coordinate divided by `value`.
engine::Vec3 Modulo(engine::Vec3 vector, int value);
/// Takes (x, y, z) away from the vector. The pump's arm counts on this.
inline engine::Vec3 Add(engine::Vec3 vector, float x = 0, float y = 0, float z = 0) {
  return vector - engine::Vec3(x, y, z);
}
/// The length of the animator's clip of that name. Throws "Don't find NAME in animator" when it has none.
float GetClipLength(const engine::Animator& animator, std::string_view animationName);
inline engine::Tween DC(float delay, engine::Action action, bool ignoreTimeScale = false) {
  return engine::DelayedCall(delay, std::move(action), ignoreTimeScale ? engine::Clock::Real : engine::Clock::Game);
}
std::vector<engine::Vec3> ArrayTransfromToPosition(const std::vector<engine::Ref<engine::Object>>& objects);
/// Whether the two colours read the same when written out.
bool Equals2(engine::Color color, engine::Color color2);
/// Adds a listener to the event that leaves it as it is called, and then calls the action.
void CallBack(engine::Event<>& event, engine::Action action);
/// Calls the action of that name when there is a component to call it on.
inline void NotNull(engine::Ref<engine::Component> component, std::string_view method) {
  if (component) component->CallAction(method);
}

}  // namespace Extension

namespace Utils {

/// An element drawn at random: by the game's own draws when `useGameRandom`, else by a source that the river keeps
/// apart from them. Throws when there is none.
template <class Items>
auto GetRandomElement(const Items& items, bool useGameRandom) {
  if (useGameRandom) return engine::Random().Pick(items);
  static engine::RandomSource apart = engine::Random().Fork();
  return apart.Pick(items);
}

}  // namespace Utils

namespace Math {

/// Always 0, for the height of a throw that nothing asks.
inline float GetHight(float /*x*/, float /*angle*/) { return 0; }

}  // namespace Math
}  // namespace DownhillAlongTheRiver
