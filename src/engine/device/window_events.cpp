/*
 * Turns SDL's events into calls on the input feed, the screen and the app. The pump drains SDL's
 * queue and hands each event to one dispatcher, which picks a handler by type; mouse and finger
 * places are first changed into screen pixels counted from the bottom left. Input is only queued
 * here, whereas size, pause, focus and quit go straight to `Screen` and `App`.
 */
#include "engine/device/window_events.h"

#include <SDL.h>

#include "engine/app.h"
#include "engine/device/screen.h"
#include "engine/input/feed.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

constexpr std::pair<SDL_Keycode, Key> kNamedKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
};

std::optional<Key> KeyOf(const SDL_Keysym& key) {
  for (const auto& [code, named] : kNamedKeys) {
    if (code == key.sym) return named;
  }
  // Letters go by their place on the keyboard, so that steering works in any language's layout.
  if (key.scancode < SDL_SCANCODE_A || key.scancode > SDL_SCANCODE_Z) return std::nullopt;
  // Both enumerations must run from A to Z without a gap: the scancode of D lies 3 after that of
  // A, which gives `Key::A` + 3, or `Key::D`.
  return static_cast<Key>(static_cast<int>(Key::A) + key.scancode - SDL_SCANCODE_A);
}

/// From fractions of the window, counted from its top left.
Vec2 ScreenPoint(Vec2 fraction) { return Vec2(fraction.x, 1 - fraction.y) * Screen::Size(); }

/// The mouse moves in the window's own units, which on a dense screen are larger than pixels.
Vec2 MousePoint(int x, int y) {
  glm::ivec2 size;
  SDL_GetWindowSize(Graphics::Get().GetWindow(), &size.x, &size.y);
  // The half aims at the middle of the unit, and the maximum keeps a window without size from
  // dividing by zero. In a window of 800 by 600 units and 1600 by 1200 pixels, (0, 0) becomes (1,
  // 1199).
  return ScreenPoint((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

void OnMouseButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vec2 point = MousePoint(event.x, event.y);
  if (event.state == SDL_PRESSED) {
    Feed::Press(kMouse, point);
  } else {
    Feed::Release(kMouse, point);
  }
}

void OnFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad moves the mouse; its fingers are not on the picture.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  const Vec2 point = ScreenPoint({event.x, event.y});
  if (event.type == SDL_FINGERDOWN) Feed::Press(event.fingerId, point);
  if (event.type == SDL_FINGERMOTION) Feed::Move(event.fingerId, point);
  if (event.type == SDL_FINGERUP) Feed::Release(event.fingerId, point);
}

void OnKey(const SDL_KeyboardEvent& event) {
  const std::optional<Key> key = KeyOf(event.keysym);
  // SDL's repeats arrive as pressed too, so a key that is held calls `KeyDown` again and again.
  if (key && event.state == SDL_PRESSED) Feed::KeyDown(*key);
  if (key && event.state == SDL_RELEASED) Feed::KeyUp(*key);
}

void OnWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // The event itself carries the size in window units, so the pixels are asked of `Graphics`.
      return Screen::SetSize(Graphics::Get().WindowPixels());
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return App::SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return App::SetPaused(false);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return App::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return App::SetFocus(false);
    case SDL_WINDOWEVENT_LEAVE:
      return Feed::MouseLeft();
  }
}

void Deliver(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnMouseButton(event.button);
    case SDL_MOUSEMOTION:
      return Feed::Move(kMouse, MousePoint(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return OnFinger(event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return OnKey(event.key);
    case SDL_TEXTINPUT:
      // The feed takes a `std::string`, so the text is copied out of the event, which the next
      // poll overwrites.
      return Feed::Text(event.text.text);
    case SDL_WINDOWEVENT:
      return OnWindow(event.window);
    case SDL_APP_WILLENTERBACKGROUND:
      return App::SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
      return App::SetPaused(false);
    case SDL_QUIT:
      return App::Quit();
  }
}

}  // namespace

void detail::PumpWindowEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) Deliver(event);
}

void detail::AwaitWindowEvent(std::chrono::duration<float> longest) {
  // With no place to put it, SDL leaves the event in its queue. The cast drops fractions: 0.0167
  // seconds become 16 milliseconds, and less than one millisecond becomes no wait.
  SDL_WaitEventTimeout(nullptr, static_cast<int>(std::chrono::duration<float, std::milli>(longest).count()));
}

}  // namespace engine
