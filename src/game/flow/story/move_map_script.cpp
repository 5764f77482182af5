/*
 * Drags its object sideways with the pointer. A press records where the pointer and the object
 * are, and while it is held the position is worked out afresh from that pair, so no error builds
 * up from frame to frame.
 */
#include "game/flow/story/move_map_script.h"

#include <algorithm>

#include "engine/input/input.h"

namespace StartVideo {

using namespace engine;

void MoveMapScript::Describe(Fields& fields) {
  fields.Required("leftBorder", m_LeftBorder);
  fields.Required("rightBorder", m_RightBorder);
}

void MoveMapScript::Start() {
  m_Camera = Camera::Main();
  width = m_Camera->ViewportToWorld({1, 0}).x - m_Camera->ViewportToWorld({0, 0}).x;
  m_MousePosition = Pointer::Position();  // a finger may be down already
  m_CameraStartPosition = GetObject().Position();
}

void MoveMapScript::Update() {
  if (Pointer::WentDown()) {
    m_MousePosition = Pointer::Position();
    m_CameraStartPosition = GetObject().Position();
  }
  if (!Pointer::IsDown()) return;

  const auto across = [this](Vec2 point) { return m_Camera->WorldToViewport(m_Camera->ScreenToWorld(point)).x; };
  // Viewport x runs from 0 to 1 across the screen, so a drag over a quarter of it moves the object
  // by width / 4. Both points are converted with the camera as it stands now, so its own movement
  // cancels out.
  const float x = m_CameraStartPosition.x + (across(Pointer::Position()) - across(m_MousePosition)) * width;
  GetObject().SetX(std::max(m_LeftBorder->Position().x, std::min(x, m_RightBorder->Position().x)));
}

}  // namespace StartVideo
