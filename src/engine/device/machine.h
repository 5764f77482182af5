#pragma once

#include <string>

#include "engine/core/math.h"

namespace engine {

enum class Reachability { NotReachable, CarrierNetwork, LocalNetwork };

/// What the device is made of. A figure that is not known is 0.
struct Hardware {
  std::string operatingSystem = "Headless";
  int processorCount = 1;
  int processorMegahertz = 0;
  int memoryMegabytes = 0;
  int graphicsMegabytes = 0;
};

/// The pixels along each edge of the screen that a notch or a system bar hides.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

/// The seam behind `Device`. The null back end is an English device that is online and has no notch.
class Machine {
 public:
  virtual ~Machine() = default;

  virtual std::string Language() const { return "en"; }
  virtual Reachability GetReachability() { return Reachability::LocalNetwork; }
  virtual Insets SafeInsets() const { return {}; }
  virtual bool CanRotate() const { return false; }
  virtual Hardware GetHardware() const { return {}; }
  virtual void SetSleepTimeout(int /*seconds*/) {}
  virtual void Vibrate() {}
};

}  // namespace engine
