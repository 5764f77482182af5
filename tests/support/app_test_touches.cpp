/*
 * Feeds touches and keys to the engine and runs a frame after each event, so that the app meets
 * them one at a time. Tap, TapOn and Drag are built on Press, MoveTo and Release, and their frames
 * add up: a tap takes two.
 */
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/hit_test.h"
#include "support/app_test.h"

namespace test {

using namespace engine;

void AppTest::Press(Vec2 point, FingerId finger) {
  Feed::Press(finger, point);
  Step();
}

void AppTest::MoveTo(Vec2 point, FingerId finger) {
  Feed::Move(finger, point);
  Step();
}

void AppTest::Release(FingerId finger) {
  Feed::Release(finger);
  Step();
}

void AppTest::Tap(Vec2 point, FingerId finger) {
  Press(point, finger);
  Release(finger);
}

void AppTest::TapOn(std::string_view path, FingerId finger) {
  const Ref<Object> object = Named(path);
  if (const auto element = ElementScreenRect(*object)) return Tap(element->Centre(), finger);
  Ref<Camera> front;
  for (const Ref<Camera>& camera : Camera::All()) {
    // There is no early exit, so the last camera in the list that shows the object's layer is the
    // one used.
    if (camera->ShowsLayer(object->Layer())) front = camera;
  }
  const Ref<Collider> collider = object->GetInChildren<Collider>();
  Tap(front->WorldToScreen(collider ? collider->Bounds().Centre() : object->Position()), finger);
}

void AppTest::Drag(Vec2 from, Vec2 to, float seconds, FingerId finger) {
  // At least one move is made, however short the time. The default 0.2 s gives 12 moves, the last
  // exactly on `to`, and 14 frames with the press and the release.
  const float frames = std::max(1.f, std::round(seconds / kFrame));
  Press(from, finger);
  for (float frame = 1; frame <= frames; ++frame) MoveTo(Lerp(from, to, frame / frames), finger);
  Release(finger);
}

void AppTest::Strike(Key key) {
  Feed::KeyDown(key);
  Step();
  Feed::KeyUp(key);
  Step();
}

}  // namespace test
