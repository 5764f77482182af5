/*
 * Compares the screen's present shape with the stored one at each update and tells the subscribers
 * when they differ.
 */
#include "framework/core/orientation_monitor.h"

#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "framework/core/safe_event.h"

namespace QEL {

using namespace engine;

namespace {

// A type of its own keeps this event apart from any other `SafeEvent<>` held as a `Global`.
struct OrientationChanged : SafeEvent<> {};

}  // namespace

void OrientationMonitor::AddOnOrientationChanged(Action subscriber) {
  if (!Device::CanRotate()) return;
  CheckAgent();
  Global<OrientationChanged>().Add(std::move(subscriber));
}

void OrientationMonitor::RemoveOnOrientationChanged(const Action& subscriber) {
  Global<OrientationChanged>().Remove(subscriber);
}

// A square screen, with an aspect of exactly 1, counts as landscape.
bool OrientationMonitor::CheckLandscapeOrientation() { return Screen::Aspect() >= 1; }

void OrientationMonitor::Update() {
  if (!Global<OrientationChanged>() || _landscape == CheckLandscapeOrientation()) return;
  // Flipped before the event, so that a subscriber who asks `IsLandscape` gets the new answer.
  _landscape = !_landscape;
  Global<OrientationChanged>().Invoke();
}

}  // namespace QEL
