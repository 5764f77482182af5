#pragma once

#include <vector>

#include "engine/render/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "games/volleyball-springboard/volleyball/members.h"

namespace Volleyball {

/// A button that gives the side a skill for its next send-over, once it has filled up again.
class UiSkillButton final : public engine::Component {
 public:
  static std::vector<engine::Ref<UiSkillButton>>& Buttons();
  /// Starts the cooling down again of that side's button for that skill, if there is one, and switches it off.
  static void ResetSkill(int player, Efects efect);

  void Describe(engine::Fields& fields) override;
  void Reset();
  /// The button's tap: switches the skill on or off, once it has filled.
  void Enable();

  bool IsSelectable() const { return _isSelecteble; }
  bool IsActive() const { return _isActive; }
  int Side() const { return Player; }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  engine::Routine _Timer();
  void Glow(bool on);

  engine::Ref<engine::Image> SkillImage;
  engine::Ref<engine::Button> SkillButton;
  engine::Ref<engine::ParticleSystem> ParticleSystem;
  Efects Efect = Efects::Power;
  int Player = 1;
  float _time = 10;
  bool _isSelecteble = false;
  bool _isActive = false;
  engine::Tween _sequence;
  engine::RoutineHandle _cooling;
};

}  // namespace Volleyball
