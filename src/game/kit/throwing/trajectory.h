#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace Game {

/// The dotted line that shows where a throw will go.
class Trajectory final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void Show() { _dotsParent->SetActive(true); }
  void Hide() { _dotsParent->SetActive(false); }
  /// Lays the dots along the flight of a ball that sets off from there with that velocity.
  void UpdateDots(engine::Vec2 ballPos, engine::Vec2 forceApplied);

 private:
  void Start() override;

  int _dotsNumber = 0;
  engine::Ref<engine::Object> _dotsParent;
  engine::Asset<engine::Template> _dotPrefab;
  float _dotSpacing = 0;  ///< seconds of flight
  float _dotMinScale = 1;
  float _dotMaxScale = 1;
  std::vector<engine::Ref<engine::Object>> _dotList;
};

}  // namespace Game
