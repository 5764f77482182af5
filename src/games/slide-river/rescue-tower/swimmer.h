#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/physics/touch.h"
#include "engine/scene/template.h"
#include "games/slide-river/rescue-tower/animal_script.h"

namespace ResqueTower {

/// A child who walks out on a board and jumps. One whose template walks with a ring swims away; any other flounders
/// until a tap throws it a ring, or a lifeguard brings one.
class Swimmer final : public AnimalScript, public engine::TouchListener, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;

  using AnimalScript::Init;
  /// Tells it where to swim to, where a ring would be thrown from, and which way it keeps occupied while in trouble.
  void Init(engine::Ref<engine::Object> finish, engine::Ref<engine::Object> lifebuoy, int takenWay);
  /// Walks to the end of the board in so many seconds, and jumps.
  void WalkTo(engine::Vec2 jumpPoint, float seconds);

  /// Whether it is floundering, with no ring on its way.
  bool NeedsHelp() const { return !isDown && !IsUnderWay(); }
  /// A lifeguard has reached it.
  void SaveByLifesaver();

 private:
  void Validate() const override;
  void Awake() override;
  void OnPress(const engine::Touch& touch) override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnAnimationEvent(std::string_view event);

  engine::Routine WalkAndJump(engine::Vec2 jumpPoint, float seconds);
  void CalculateTargetPointForJump();
  void Flounder();
  engine::Routine SaveSwimmers();
  engine::Routine Save();
  void StopCallingForHelp();
  void ComeOut(bool isPlayer);
  void SwimAway(std::string_view clip);
  void HeadForFinish(float seconds);
  engine::Routine EndMove();

  engine::Asset<engine::Template> lifebouyGO;
  engine::Asset<engine::Template> _splash;
  engine::Asset<engine::Template> _sparkle;
  engine::Ref<engine::Object> _plea;  ///< the signs of trouble, shown for as long as a tap would help
  engine::Ref<engine::Collider> _touchArea;

  engine::Ref<engine::Object> finishT;
  engine::Ref<engine::Object> lifebuoyT;
  engine::Vec2 targetPointForJump{0};
  int way = 0;
  bool isDown = false;  ///< rescued, or about to be
  bool _isLeaving = false;
};

}  // namespace ResqueTower
