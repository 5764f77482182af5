#pragma once

#include <deque>
#include <string>
#include <vector>

#include "games/slide-river/rescue-tower/swimmer.h"

namespace ResqueTower {

/// A lifeguard: idles on the pontoon, and when called jumps in, brings a ring to a swimmer, and comes back.
class Lifesaver final : public AnimalScript {
 public:
  void Describe(engine::Fields& fields) override;

  /// Sets out for the swimmer: at once, or after those for whom it has been called already.
  void GoSave(engine::Ref<Swimmer> target);
  /// Whether it has left its place.
  bool IsOut() const { return _duty.IsRunning(); }
  /// Waits until `isReady` is set, and then slides back to its place.
  void Prepare();

 private:
  void Validate() const override;
  void Start() override;
  void OnAnimationEvent(std::string_view event);

  engine::Routine Idle();
  engine::Routine AnswerCalls();
  engine::Routine Saving(engine::Ref<Swimmer> target);
  engine::Routine EndMove();
  engine::Routine ReturnWhenReady();

  std::vector<std::string> m_Animations{"MapIdle1", "MapIdle2", "MapIdle3", "MapIdle4"};
  engine::Ref<engine::Object> m_WaterSplash;
  float _distanceToTarget = 0.5f;
  bool isReady = false;

  engine::Vec2 m_ReadyPosition{0};
  engine::Ref<engine::Object> m_JumpPosition;
  std::deque<engine::Ref<Swimmer>> _calls;
  engine::RoutineHandle _idling;
  engine::RoutineHandle _duty;
};

}  // namespace ResqueTower
