#pragma once

#include "engine/scene/component.h"
#include "game/kit/shows/auto_scale_script.h"

namespace Game {

/// The panel that ends every mini-game: a fanfare, three stars in turn, praise, and the button that leads on.
class FinishController final : public engine::Component {
 public:
  /// The panel of the running scene; empty when it has none.
  static engine::Ref<FinishController> Instance();

  void Describe(engine::Fields& fields) override;

  /// Opens the panel. A game is won once, so later calls do nothing.
  void Stars3();
  /// Whether `Stars3` has been called.
  bool IsFinishing() const { return _isFinishing; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  engine::Routine Celebrate();
  engine::Routine Award(engine::Ref<engine::Object> star);
  engine::Routine MakeWordsReady();
  /// Hides the star's hollow once the star rests over it.
  engine::Routine Fill(engine::Ref<engine::Object> star);

  engine::Ref<engine::Object> m_Panel;
  engine::Ref<engine::Object> m_Star1;
  engine::Ref<engine::Object> m_Star2;
  engine::Ref<engine::Object> m_Star3;
  engine::Ref<engine::Object> m_FinishText;
  engine::Ref<engine::Object> m_ParticleStars;
  engine::Ref<AutoScaleScript> m_ScaleButton;
  bool _isFinishing = false;
};

}  // namespace Game
