#pragma once

#include "engine/engine.h"
#include "engine/render/world_text.h"

/// The points of a trick, flying from the jumper to the score line, where they shrink away and are counted.
class Scene10_Text final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Shows the points and sets off, riding under `parent` toward `target`.
  void SetPoints(float points, engine::Ref<engine::Object> parent, engine::Ref<engine::Object> target);
  /// Raised with the points as they arrive.
  engine::Event<float>& OnSet() { return _onSet; }
  engine::Routine Mover(engine::Ref<engine::Object> target);
  engine::Routine LerpColor(engine::Ref<engine::Object> go, int colorTarget_a);

 private:
  void Awake() override;
  void Update() override;

  engine::Event<float> _onSet;
  float currentPoints = 0;
  engine::Ref<engine::WorldText> curTextMesh;
  engine::Ref<engine::Object> target;
};
