/*
 * Lets code that is no component run routines and delayed calls, by way of one shared host that is
 * created when first asked for.
 */
#include "games/slide-river/river-kit/timing.h"

namespace DownhillAlongTheRiver {

using namespace engine;

Ref<GMB> GMB::instance;

Ref<GMB> GMB::GetInstance() {
  if (!instance) instance = Object::Create("GMB")->Add<GMB>();
  return instance;
}

void GMB::Awake() {
  // The first `GMB` to wake becomes the shared one; a later one leaves it in place.
  if (!instance) instance = this;
}

namespace DC {

Tween WaitT(AnyOwner owner, float time, Action action, bool ignoreDeltaTime) {
  // An exception from the action is logged here and does not travel on into the tween's caller.
  const auto guarded = [action = std::move(action)] {
    try {
      action();
    } catch (const std::exception&) {
      Log::Failure("A delayed call");
    }
  };
  return DelayedCall(time, {owner, guarded}, ignoreDeltaTime ? Clock::Real : Clock::Game).SetOwner(owner);
}

RoutineHandle Wait(float time, Action action) {
  // Takes its values as parameters and captures nothing: parameters are kept in the coroutine's
  // frame, while captures would be gone with the lambda once `Wait` returns.
  const auto waitThenCall = [](float seconds, Action then) -> Routine {
    co_await Seconds(seconds);
    then();
  };
  return GMB::GetInstance()->StartRoutine(waitThenCall(time, std::move(action)));
}

void CancelWait(const RoutineHandle& handle) { handle.Stop(); }

Tween FromTo(Ref<Object> object, Vec3 from, Vec3 to, float time) {
  const auto putAtStart = [object, from] {
    object->SetPosition(Vec2(from));
    object->SetDepth(from.z);
  };
  return MoveTo(object, to, time).SetEase(Ease::Linear).OnStart({object, putAtStart});
}

}  // namespace DC
}  // namespace DownhillAlongTheRiver
