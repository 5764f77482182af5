#pragma once

#include "engine/render/camera.h"

namespace StartVideo {

/// Lets the finger drag its object sideways, between two borders.
class MoveMapScript final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Start() override;
  void Update() override;

  engine::Ref<engine::Object> m_LeftBorder;
  engine::Ref<engine::Object> m_RightBorder;
  engine::Ref<engine::Camera> m_Camera;
  float width = 0;  ///< of the screen, in the world
  // The pointer and the object at the last press.
  engine::Vec2 m_MousePosition{0};
  engine::Vec2 m_CameraStartPosition{0};
};

}  // namespace StartVideo
