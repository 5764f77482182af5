#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/skeleton_animation.h"
#include "engine/core/event.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/sorting.h"
#include "engine/ui/button.h"

namespace Game::Scripts::Game::WaterSlide {

class SlidePath;

/// Where the child's wish to go up or down a lane comes from.
class IInputSystem {
 public:
  virtual ~IInputSystem() = default;
  virtual engine::Event<>& OnUpInput() = 0;
  virtual engine::Event<>& OnDownInput() = 0;
};

/// The two arrow buttons.
class UIInputSystem final : public engine::Component, public IInputSystem {
 public:
  void Describe(engine::Fields& fields) override;
  engine::Event<>& OnUpInput() override { return _onUpInput; }
  engine::Event<>& OnDownInput() override { return _onDownInput; }

 private:
  void Awake() override;

  engine::Ref<engine::Button> _upButton;
  engine::Ref<engine::Button> _downButton;
  engine::Event<> _onUpInput;
  engine::Event<> _onDownInput;
};

/// Swipes up and down anywhere on the screen, as the scene's swipe detector reports them.
class SwipeInputSystem final : public engine::Component, public IInputSystem {
 public:
  engine::Event<>& OnUpInput() override { return _onUpInput; }
  engine::Event<>& OnDownInput() override { return _onDownInput; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void SwipedUp() { _onUpInput.Raise(); }
  void SwipedDown() { _onDownInput.Raise(); }

  engine::Event<> _onUpInput;
  engine::Event<> _onDownInput;
};

/// The girl on the slide. She is on one lane at a time and slides from lane to lane to the end of the last; the
/// child moves her to the lane above or below, a little ahead of where she is.
class Character final : public engine::Component {
 public:
  /// How far ahead she joins a lane that she changes to.
  static constexpr engine::Vec2 kChangeLaneAhead{1, 0};

  void Describe(engine::Fields& fields) override;

  void Initialize(const std::vector<engine::Ref<IInputSystem>>& inputSystems);
  void BeginSliding(engine::Ref<SlidePath> slidePath);
  /// Mirrors her left to right.
  void Flip();
  /// Stops her where she is, on the same lane.
  void DisableMovement();
  /// Sets off again on the same lane, from the sample nearest to where she is.
  void ReloadMovement();
  void PlayWaterSplash();
  void SetCharacterAnimation(std::string_view animationName, bool loop);

  engine::Ref<SlidePath> CurrentSlidePath() const { return _currentSlidePath; }
  int SortingOrder() const { return _sortingGroup->Order(); }
  void SetSortingOrder(int order) { _sortingGroup->SetOrder(order); }
  bool IgnoreInputs() const { return _ignoreInputs; }
  void SetIgnoreInputs(bool ignore) { _ignoreInputs = ignore; }

  /// Raised when the last lane ends.
  engine::Event<>& OnSlideCompleted() { return _onSlideCompleted; }

 private:
  void Validate() const override;
  void OnDestroy() override;
  void StartOn(engine::Ref<SlidePath> slidePath, engine::Vec2 additionalVector);
  void LeaveCurrent();
  void PathCompleted();
  void UpInput();
  void DownInput();
  void ChangeLane(engine::Ref<SlidePath> lane);

  engine::Ref<engine::SortingGroup> _sortingGroup;
  engine::Ref<engine::Object> _characterTransform;
  engine::Ref<engine::ParticleSystem> _waterSplash;
  engine::Ref<engine::SkeletonAnimation> _skeletonAnimation;
  engine::Ref<SlidePath> _currentSlidePath;
  std::vector<engine::Ref<IInputSystem>> _inputSystems;
  engine::Event<> _onSlideCompleted;
  bool _ignoreInputs = false;
};

}  // namespace Game::Scripts::Game::WaterSlide
