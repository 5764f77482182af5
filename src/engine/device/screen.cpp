/*
 * Keeps the screen size at 1 by 1 or more, so that `Aspect` never divides by zero.
 */
#include "engine/device/screen.h"

#include "engine/core/global.h"

namespace engine {
namespace {

struct ScreenState {
  Vec2 size{1};
  Event<> onResized;
};

}  // namespace

Vec2 Screen::Size() { return Global<ScreenState>().size; }

float Screen::Aspect() { return Size().x / Size().y; }

Event<>& Screen::OnResized() { return Global<ScreenState>().onResized; }

void Screen::SetSize(Vec2 size) {
  size = glm::max(size, Vec2(1));
  // The new size is stored before listeners hear of it; an unchanged size raises nothing.
  if (std::exchange(Global<ScreenState>().size, size) != size) OnResized().Raise();
}

}  // namespace engine
