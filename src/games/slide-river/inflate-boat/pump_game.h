#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/physics/touch.h"
#include "engine/ui/image.h"
#include "game/kit/finger_hints/finger_tutorial.h"
#include "games/slide-river/river-kit/personage_controller.h"
#include "games/slide-river/river-kit/progress_controller.h"

// Pumping up the boat: each tap on the boat that the father takes is one stroke of the pump, and ten fill the bar.

namespace InflateTheBoat {

class ThirtheedGameController;

/// The boat, which swells a step with each stroke. Its animator plays the whole swelling and stands still between
/// strokes; its first child is its shadow.
class BoatController13 final : public engine::Component, public engine::TouchListener {
 public:
  void Describe(engine::Fields& fields) override;

  /// Lets the swelling run on for a fifth of a second, and the shadow grow with it.
  void PumpUp();
  engine::Event<>& OnBoatClick() { return _onBoatClick; }

 private:
  void Validate() const override;
  void Awake() override;
  void OnPress(const engine::Touch& /*touch*/) override { _onBoatClick.Raise(); }

  engine::Event<> _onBoatClick;
  engine::Ref<engine::Animator> animator;
  engine::Tween tweenPump;
  engine::Ref<engine::Object> shadow;
  float scaleFactor = 1.05f;
};

/// The father at the pump. A tap on the boat is a stroke unless one is under way.
class FatherController13 final : public DownhillAlongTheRiver::PersonageController {
 public:
  void Describe(engine::Fields& fields) override;

  void BoatClick();
  /// Taps on the boat do nothing from now on.
  void StopPump();
  bool IsStroking() const { return isClick; }

 private:
  void Validate() const override;
  void Init() override;
  void StrokeDone();

  engine::Ref<ThirtheedGameController> main;
  engine::Ref<engine::SkeletonAnimation> m_Nasos;  ///< the pump, which may be missing
  bool isClick = false;
  bool _listening = false;
};

/// The mother, who waves and waits. `Finish` runs her to the boat.
class MotherController13 final : public DownhillAlongTheRiver::PersonageController {
 public:
  void Describe(engine::Fields& fields) override;
  void Finish();

 private:
  void Validate() const override;
  void Init() override;
  engine::Routine RunToBoat();

  engine::Ref<ThirtheedGameController> main;
  std::vector<engine::Ref<engine::Object>> movePosition;
};

/// The boy, who hops about and keeps his eyes on his sister. `Finish` runs him to the boat.
class SonController13 final : public DownhillAlongTheRiver::PersonageController {
 public:
  void Describe(engine::Fields& fields) override;
  void Finish();

 private:
  void Init() override;
  void ChildUpdate() override;
  engine::Routine Hop();

  engine::Ref<ThirtheedGameController> main;
  bool isIdleAction = true;
};

/// The girl, who runs laps round her points for ever, behind the others at the top of the lap and before them below.
class DaughterController13 final : public DownhillAlongTheRiver::PersonageController {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override;
  void Init() override;
  void ChildUpdate() override;

  engine::Ref<ThirtheedGameController> main;
  std::vector<engine::Ref<engine::Object>> movePoints;
  engine::Ref<engine::Renderer> meshRenderer;
};

/// The pumping game's rules: the bar, the hints, and the way on once the boat is full.
class ThirtheedGameController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Says how, and shows the double tap on the boat.
  void ShowTips();
  /// Stops the hints; the scene's own way out does the leaving.
  void ExitButton() { _stop = true; }

  DownhillAlongTheRiver::ProgressController* ProgressController() { return _bar ? &*_bar : nullptr; }
  engine::Ref<BoatController13> Boat() const { return boat; }
  engine::Ref<FatherController13> Father() const { return father; }
  engine::Ref<DaughterController13> Daughter() const { return daughter; }

 private:
  void Start() override;
  void Update() override;
  void Full();
  void NextScene();

  engine::Ref<FatherController13> father;
  engine::Ref<MotherController13> mother;
  engine::Ref<DaughterController13> daughter;
  engine::Ref<SonController13> son;
  engine::Ref<BoatController13> boat;
  engine::Ref<engine::Image> progressImage;
  std::optional<DownhillAlongTheRiver::ProgressController> _bar;
  std::optional<QEL_Tutorials::FingerTutorial> finger;
  engine::Tween _firstTips;
  float _tipsTimes = 0;
  bool _isShowTips = false;
  bool _stop = false;
  bool _full = false;
};

}  // namespace InflateTheBoat
