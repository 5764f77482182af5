/*
 * Runs the river on tweens that are kept in lists so that they can be held and released together.
 * The obstacle routine creates a copy, queues it with its tween, and waits; the tween's end takes
 * both from the front of their queues. A scenery layer works as a chain instead: the end of one
 * step raises the event and adds the tween of the next. In both classes a pause is a flag as well
 * as a call on the listed tweens, because a tween may begin to play after the call, and its
 * `OnPlay` then looks at the flag. Clouds have tweens of their own outside these lists.
 */
#include "games/slide-river/river-kit/river_flow.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace DownhillAlongTheRiver {

using namespace engine;

namespace {

constexpr float kSmallest = 0.7f;
constexpr float kLargest = 1;
constexpr int kCloudScaleFrom = 100;
constexpr int kCloudScaleTo = 250;  // not included
constexpr float kCloudBelow = 1;
constexpr float kCloudAbove = 1.5f;
constexpr float kCloudSpeed = 1;
constexpr int kCrossingFrom = 25;
constexpr int kCrossingTo = 30;  // not included

}  // namespace

// Obstacles

void ObstacleGenerator::Describe(Fields& fields) {
  fields.Required("time", time);
  fields.Optional("minDelayTimeGenerate", minDelayTimeGenerate);
  fields.Optional("maxDelayTimeGenerate", maxDelayTimeGenerate);
  fields.Required("positions", positions);
  fields.Required("targets", targets);
  fields.Action("Pause", this, &ObstacleGenerator::Pause);
  fields.Action("Play", this, &ObstacleGenerator::Play);
  fields.Action("StopGenerate", this, &ObstacleGenerator::StopGenerate);
}

void ObstacleGenerator::Pause() {
  isGeneratorPause = true;
  for (const auto& tween : tweenQueue) tween.Pause();
}

void ObstacleGenerator::Play() {
  // The flag is lowered before the tweens are played: were it still up, an `OnPlay` raised by
  // these calls would pause them all again.
  isGeneratorPause = false;
  for (const auto& tween : tweenQueue) tween.Play();
}

void ObstacleGenerator::StopGenerate() {
  // The routine is ended and not merely held. `Play` sets the present obstacles moving again, but
  // it does not start the routine anew.
  generator.Stop();
  for (const auto& tween : tweenQueue) tween.Pause();
}

Routine ObstacleGenerator::Generate() {
  if (positions.empty() || targets.empty()) {
    Log::Warning("The river has no {}, so no obstacles come", positions.empty() ? "spawn points" : "obstacles");
    co_return;
  }
  while (true) {
    while (isGeneratorPause) co_await NextFrame();
    const Ref<Object> point = Random().Pick(positions);
    const Asset<Template> kind = Random().Pick(targets);
    // The way runs from 25.5 right of the spawn point to 10 left of it, 35.5 units in all. With
    // `time` at 10 that is 3.55 units a second, the same for every obstacle, whichever point it
    // comes from.
    const Vec2 start = point->Position() + rightDelta;
    const Ref<Object> obstacle = Instantiate(kind, {.parent = point, .position = start});
    obstacle->SetLocalScale(Random().Range(kSmallest, kLargest));
    targetQueue.push_back(obstacle);
    const Tween move = MoveTo(obstacle, point->Position() + leftDelta, time)
                           .SetEase(Ease::Linear)
                           .OnPlay({this,
                                    [this] {
                                      if (isGeneratorPause) Pause();
                                    }})
                           .OnComplete({this, &ObstacleGenerator::Arrived});
    tweenQueue.push_back(move);
    // The wait runs on through a pause. But the next never comes closer behind this one than the shortest wait lets
    // it, or after a long stop it would come at once, as good as on top of one sent just before the stop.
    const Deadline due(Random().Range(minDelayTimeGenerate, maxDelayTimeGenerate));
    float flowed = 0;
    // Both conditions must be met. Say the shortest wait is 1, the wait drawn is 1.5, and a pause
    // of 10 seconds begins after 0.4. The deadline passes during the pause, but `flowed` stays at
    // 0.4, so the next obstacle comes about 0.6 seconds after the river moves again.
    while (!due.HasPassed() || flowed < minDelayTimeGenerate) {
      co_await NextFrame();
      if (!isGeneratorPause) flowed += Time::Delta();
    }
  }
}

void ObstacleGenerator::Arrived() {
  // All take the same time, so the one that arrives is the oldest.
  if (!tweenQueue.empty()) tweenQueue.pop_front();
  // `Generate` pushes to both queues without a wait in between, so their fronts belong to the same
  // obstacle. They have to be popped together to stay matched.
  if (targetQueue.empty()) return;
  Destroy(targetQueue.front());
  targetQueue.pop_front();
}

// Scenery

void BaseParallax::Layer::Describe(Fields& fields) {
  fields.Required("layer", layer);
  fields.Required("time", time);
  fields.Optional("from", from);
  fields.Required("to", to);
  fields.Optional("isLoop", isLoop);
}

void BaseParallax::Describe(Fields& fields) {
  fields.Optional("layers", layers);
  fields.Optional("cloud", cloud);
  fields.Optional("sizeCloudPool", sizeCloudPool);
  fields.Optional("cloudStartX", cloudStartX);
  fields.Optional("cloudEndX", cloudEndX);
  fields.Optional("cloudHeight", cloudHeight);
  fields.Action("Pause", this, &BaseParallax::Pause);
  fields.Action("Play", this, &BaseParallax::Play);
}

void BaseParallax::Start() {
  for (int index = 0; index < static_cast<int>(layers.size()); ++index) {
    Layer& layer = layers[index];
    layer.layer->SetLocalPosition(layer.from);
    // Taken before `Move` changes `to`, which from then on holds the target of the current step
    // and no longer the distance.
    layer.step = layer.to.x;
    tweens.push_back(Step(index));
  }
  if (cloud) InitCloudPool(cloud, sizeCloudPool);
}

Tween BaseParallax::Step(int index) {
  const Layer& layer = layers[index];
  Tween step = LocalMoveTo(layer.layer, layer.to, layer.time)
                   .SetEase(Ease::Linear)
                   .OnPlay({this,
                            [this] {
                              if (isPause) Pause();
                            }})
                   .OnStepComplete({this, [this, index] {
                                      // Listeners hear of a finished step before the next one is
                                      // made. Looping layers raise this too, but `Move` returns at
                                      // once for them, as their tween restarts itself.
                                      _onLayerStepComplite.Raise(index);
                                      Move(index);
                                    }});
  if (layer.isLoop) step.SetLoops(kEndless, LoopType::Restart);
  return step;
}

void BaseParallax::Pause() {
  for (const auto& tween : tweens) tween.Pause();
  isPause = true;
}

void BaseParallax::Play() {
  isPause = false;
  for (const auto& tween : tweens) tween.Play();
}

void BaseParallax::ChangeTweenTimeScale(float value) {
  for (const auto& tween : tweens) tween.SetTimeScale(value);
}

void BaseParallax::Move(int index) {
  Layer& layer = layers.at(index);
  if (layer.isLoop) return;
  // With `from` at 0 and `to` at -20 in x, the targets run -20, -40, -60, and so on. The y of the
  // target stays the same.
  layer.to.x += layer.step;
  // Each step of such a layer is a new tween, so without this the list would grow for as long as
  // the scene runs.
  std::erase_if(tweens, [](const Tween& tween) { return !tween.IsActive(); });
  tweens.push_back(Step(index));
}

Vec2 BaseParallax::RandomScale() {
  return Vec2(static_cast<float>(Random().Range(kCloudScaleFrom, kCloudScaleTo)) / 100.f);
}

void BaseParallax::InitCloudPool(const Asset<Template>& cloudTemplate, int amount) {
  for (int i = 0; i < amount; ++i) {
    const Ref<Object> each = Instantiate(cloudTemplate);
    each->SetLocalScale(RandomScale());
    // The first clouds are spread over the whole width, so the sky does not start out empty.
    each->SetPosition(
        {Random().Range(cloudStartX, cloudEndX), Random().Range(cloudHeight - kCloudBelow, cloudHeight + kCloudAbove)});
    cloudPool.push_back(each);
    // A cloud placed at x 4 has 6 units to go to the edge at 10 and takes 6 seconds. The lower
    // bound keeps the duration from going negative.
    const float distance = std::max(cloudEndX - each->Position().x, 0.f);
    MoveXTo(each, cloudEndX, distance / kCloudSpeed).SetEase(Ease::Linear).OnComplete({this, [this, each] {
                                                                                         Drift(each);
                                                                                       }});
  }
}

void BaseParallax::Drift(const Ref<Object>& each) {
  if (!each) return;
  // The cloud is put at the left edge before its tween is made, so that the loop has the full
  // width to cover. The crossing time is drawn once and kept for every round: 20.7 units in 25 to
  // 29 seconds with the default edges, somewhat slower than the first drift.
  each->SetX(cloudStartX);
  MoveXTo(each, cloudEndX, static_cast<float>(Random().Range(kCrossingFrom, kCrossingTo)))
      .SetEase(Ease::Linear)
      .SetLoops(kEndless, LoopType::Restart);
}

}  // namespace DownhillAlongTheRiver
