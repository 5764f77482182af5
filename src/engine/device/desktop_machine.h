#pragma once

#include "engine/core/time.h"
#include "engine/device/machine.h"

namespace engine {

/// The computer that a live app runs on.
class DesktopMachine final : public Machine {
 public:
  std::string Language() const override;
  Reachability GetReachability() override;
  Hardware GetHardware() const override;
  void SetSleepTimeout(int seconds) override;

 private:
  Reachability _reachability = Reachability::NotReachable;
  Deadline _nextLook;
};

}  // namespace engine
