#pragma once

#include "engine/core/scheduled_call.h"
#include "engine/scene/action_list.h"

namespace Zorpinov {

/// Does what the scene has wired to it, some game seconds after it is started. Most games use one as their clock.
class WaitAndDo final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override {
    fields.Optional("do", _do);
    fields.Action("Wait", this, &WaitAndDo::Wait);
    fields.Action("Go", this, &WaitAndDo::Go);
    fields.Action("NotDo", this, &WaitAndDo::NotDo);
  }

  /// Of several waits, the first to end counts.
  void Wait(float seconds) { engine::CallAfter(seconds, {this, &WaitAndDo::Go}); }
  /// Does it now, and ends all waits.
  void Go() {
    NotDo();
    _do.Raise();
  }
  void NotDo() { engine::CancelAllCalls(this); }

 private:
  engine::ActionList<> _do;
};

}  // namespace Zorpinov
