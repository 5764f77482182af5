#pragma once

#include <deque>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

// What keeps the raft's world going by: the obstacles that come down the river, and the scenery that slides past.

namespace DownhillAlongTheRiver {

/// Sends copies of its templates from the right across the river to the left, from a spawn point picked at random,
/// each taking `time` seconds, with a random pause between two. A copy goes under its spawn point, so that the point's
/// sorting group and scale are its lane's.
class ObstacleGenerator final : public engine::Component {
 public:
  void Describe(engine::Fields& fields) override;

  /// Holds every obstacle where it is, and the next from coming.
  void Pause();
  void Play();
  /// No more obstacles come, and those there are stand still until `Play`.
  void StopGenerate();

  /// The obstacles on their way, oldest first.
  const std::deque<engine::Ref<engine::Object>>& Obstacles() const { return targetQueue; }

 private:
  void Start() override { generator = StartRoutine(Generate()); }
  engine::Routine Generate();
  void Arrived();

  float time = 10;
  float minDelayTimeGenerate = 1;
  float maxDelayTimeGenerate = 2;
  std::vector<engine::Ref<engine::Object>> positions;
  std::vector<engine::Asset<engine::Template>> targets;
  std::deque<engine::Tween> tweenQueue;
  std::deque<engine::Ref<engine::Object>> targetQueue;
  engine::Vec2 leftDelta{-10, 0};
  engine::Vec2 rightDelta{25.5f, 0};
  engine::RoutineHandle generator;
  bool isGeneratorPause = false;
};

/// Slides layers of scenery by steps, each for ever in equal steps or round a loop, and lets clouds drift over the
/// sky from left to right. The layers can be held and let go together; the clouds always move.
class BaseParallax final : public engine::Component {
 public:
  struct Layer {
    engine::Ref<engine::Object> layer;
    float time = 10;  ///< seconds a step
    engine::Vec2 from{0};
    engine::Vec2 to{0};
    bool isLoop = false;
    float step = 0;  ///< each later step's distance in x: `to`'s x

    void Describe(engine::Fields& fields);
  };

  void Describe(engine::Fields& fields) override;

  void Pause();
  void Play();
  void ChangeTweenTimeScale(float value);
  /// The next step of a layer that does not loop.
  void Move(int index);
  /// A uniform scale of 1 to 2.49, in hundredths.
  static engine::Vec2 RandomScale();

  engine::Event<int>& OnLayerStepComplite() { return _onLayerStepComplite; }
  bool IsPaused() const { return isPause; }
  const std::vector<engine::Ref<engine::Object>>& Clouds() const { return cloudPool; }

 private:
  void Start() override;
  engine::Tween Step(int index);
  void InitCloudPool(const engine::Asset<engine::Template>& cloud, int amount);
  void Drift(const engine::Ref<engine::Object>& cloud);

  engine::Event<int> _onLayerStepComplite;
  engine::Asset<engine::Template> cloud;
  int sizeCloudPool = 0;
  std::vector<engine::Ref<engine::Object>> cloudPool;
  std::vector<engine::Tween> tweens;
  std::vector<Layer> layers;
  bool isPause = false;
  // Where clouds come in and leave, and their mean height, in the world.
  float cloudStartX = -10.7f;
  float cloudEndX = 10;
  float cloudHeight = 3;
};

}  // namespace DownhillAlongTheRiver
