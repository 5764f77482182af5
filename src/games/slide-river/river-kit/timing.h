#pragma once

#include "engine/engine.h"
#include "engine/tween/tweens.h"

namespace DownhillAlongTheRiver {

/// The river's update host: one object per scene that raises `OnUpdateEvent` each frame and runs the kit's timed
/// sequences. It ends with its scene, and all that runs on it with it; the next use makes a fresh one.
class GMB final : public engine::Component {
 public:
  /// The live host, made in the active scene when there is none.
  static engine::Ref<GMB> GetInstance();

  engine::Event<>& OnUpdateEvent() { return _onUpdate; }

 private:
  void Awake() override;
  void Update() override { _onUpdate.Raise(); }

  static engine::Ref<GMB> instance;
  engine::Event<> _onUpdate;
};

/// Delays.
namespace DC {

/// Runs the action after `time` seconds, unless its owner has ended by then. An exception from it is logged and goes
/// no further. Kill the tween to call it off.
engine::Tween WaitT(engine::AnyOwner owner, float time, engine::Action action, bool ignoreDeltaTime = false);
/// Runs the action after `time` game seconds, on the scene's host: it ends with the scene. Not guarded.
engine::RoutineHandle Wait(float time, engine::Action action);
inline engine::RoutineHandle Wait(engine::Action action, float time) { return Wait(time, std::move(action)); }
void CancelWait(const engine::RoutineHandle& handle);
/// Moves the object in a straight line, from `from` as the tween starts, to `to`.
engine::Tween FromTo(engine::Ref<engine::Object> object, engine::Vec3 from, engine::Vec3 to, float time);

}  // namespace DC
}  // namespace DownhillAlongTheRiver
