#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/touch.h"
#include "engine/ui/image.h"
#include "game/kit/finger_hints/finger_tutorial.h"
#include "games/slide-river/river-kit/personage_controller.h"
#include "games/slide-river/river-kit/progress_controller.h"
#include "games/slide-river/river-kit/river_flow.h"

// Down the river on a raft: the child swipes it from lane to lane past the rocks, and fishes the family out of the
// water when it hits one.

namespace DownhillAlongTheRiver {

class BoatController;

/// One of the four on the raft. It rides along with the raft's bobbing, and is thrown out when the raft crashes.
class BoatPersonageController final : public PersonageController {
 public:
  void Describe(engine::Fields& fields) override;

  /// Trips, falls and flounders, while it flies along the path into the water. Answers the flight.
  engine::Tween MoveOut(const std::vector<engine::Vec3>& path);
  void FlyAnimation();
  /// One of the ways to be in the water, at random.
  BaseAnimation GetAnimationInWater() const;

 private:
  void Validate() const override;
  void Init() override;
  void OnDestroy() override;
  void Ride(engine::Vec3 body);

  engine::Ref<BoatController> boatController;
};

/// The raft, in one of three lanes: up is the top lane (further off, smaller, at the back), down the bottom.
class BoatController final : public engine::Component, public engine::ContactListener {
 public:
  void Describe(engine::Fields& fields) override;

  void Swipe(engine::SwipeDirection direction);
  void Crash();
  void ContinueRaft();
  /// Counts a rider back on board; the fourth lets the raft go on.
  void CheckPersonage();
  /// Floats off to the right, out of the child's hands.
  void Finish();
  /// Draws the raft and its riders in that lane's layer.
  void ChangeSortingLayer(std::string_view nameLayer);

  engine::Event<>& OnCrash() { return _onCrash; }
  engine::Event<>& OnContinues() { return _onContinues; }
  engine::Event<engine::Vec3>& OnChangeBoatPosition() { return _onChangeBoatPosition; }

  bool IsCrash() const { return isCrash; }
  int CurrentLane() const { return currentIndex; }
  const std::vector<engine::Ref<engine::Object>>& Riders() const { return personages; }
  /// Riders that are in the water and can be tapped.
  std::vector<engine::Ref<engine::Object>> RidersToFetch() const;

 private:
  struct Seat {
    engine::Vec2 local{0};
    bool waiting = false;
  };

  void Validate() const override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Listen(bool listen);
  void WaitForTap(int rider);
  void Fetch(int rider);

  engine::Event<> _onCrash, _onContinues;
  engine::Event<engine::Vec3> _onChangeBoatPosition;
  bool isCrash = false;
  bool _finished = false;
  bool _listening = false;
  engine::Ref<engine::Object> upPosition, middlePosition, downPosition;
  engine::Ref<engine::Renderer> spriteWaterParticle;
  engine::Ref<engine::Object> spriteWaterParticleStopBoat;
  engine::Ref<engine::Animator> animatorBoat;
  engine::Ref<engine::Object> boat;
  std::vector<engine::Ref<engine::Object>> personages;
  /// Where each rider comes down in the water, by x, in the riders' order; without them, ten units ahead.
  std::vector<engine::Ref<engine::Object>> _landings;
  std::map<int, engine::Vec3> movePointPosition;
  std::map<int, engine::Vec2> scaleBoat;
  std::map<int, std::string> sortingLayerName;
  engine::Tween currentMoveTween, scaleTween;
  int currentIndex = 0;
  int counter = 0;
  std::vector<Seat> _seats;
};

/// The rafting game's rules: the time bar, what a crash holds up, the hints, and the stars at the end.
class FourteenthGamController final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  void NextScene();
  DownhillAlongTheRiver::ProgressController* Progress() { return progressInidicator ? &*progressInidicator : nullptr; }

 private:
  void Start() override;
  void OnDestroy() override;
  engine::Routine Tutorial();
  /// Points at a rider who has been left in the water a while, until all are back.
  engine::Routine Prompt();
  void Arrived();
  void Crashed();
  void GoesOn();

  engine::Ref<BoatController> boat;
  engine::Ref<ObstacleGenerator> obstacleGenerator;
  engine::Ref<BaseParallax> parallax;
  engine::Ref<engine::Image> progressImage;
  std::optional<DownhillAlongTheRiver::ProgressController> progressInidicator;
  std::optional<QEL_Tutorials::FingerTutorial> _hint;
  bool _arrived = false;
};

/// The way in to the rafting: the family row, the father says where they are going, and off they go.
class Cutscene14_1 final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

 private:
  void Validate() const override;
  void Start() override { StartRoutine(Play()); }
  void OnDestroy() override;
  engine::Routine Play();

  engine::Ref<engine::Animator> Father, Mother, Nombo, Son;
  engine::Ref<PersonageController> FatherController;
};

}  // namespace DownhillAlongTheRiver
