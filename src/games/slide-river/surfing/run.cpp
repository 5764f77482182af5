/*
 * Runs the surfing stretch: a scrolling background, a surfer who jumps on a tap, obstacles that
 * drift in, and a slider that measures the way to the finish. The surfer reports landings and
 * falls through events, and the run answers them with water effects or the move to the break. The
 * background's speed is shared: obstacles read it every frame, and the run uses it to judge
 * whether a new one can still arrive in time. Progress is kept in the game's data, so a run picks
 * up at the point where the last one stored it. `minigameEnd` closes the run for both endings, and
 * it stops the slider, the spawning and the landing effects.
 */
#include "games/slide-river/surfing/run.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_controller.h"
#include "framework/scenes/scene_loader.h"
#include "framework/scenes/service_fade.h"
#include "game/flow/data_script.h"

namespace SurfingInPool {

using namespace engine;
using QEL::AudioController;

namespace {

constexpr float kFirstObstacleSeconds = 3.5f;
constexpr float kSlowDownSeconds = 2;
// Shorter than the slow-down, so the switch to the break is asked for while the background is
// still losing speed.
constexpr float kBeforeTheBreak = 0.5f;
constexpr float kObstacleShare = 2.5f;  ///< obstacles drift at the background's speed over this
constexpr float kRiverVolume = 0.5f;
constexpr float kShown = 0.01f;  ///< the fade's opacity under which the scene counts as shown
constexpr char kLandingEvent[] = "SurfingJumpsLanding";
// Both jump clips contain this text and none of the other clips do, which is what `IsJumping`
// relies on. A new clip with it in its name would count as a jump.
constexpr char kJumpMark[] = "SurfingJump";

const std::vector<std::string> kJumps = {"SurfingJump", "SurfingJump1"};
const std::vector<std::string> kClips = {"SurfingIdle", "SurfingIdle1",    "SurfingJump",  "SurfingJump1",
                                         "SurfingFall", "SurfingFallIdle", "SurfingFallUp"};

// Without the data object the run starts from 0, and `StoreProgress` does nothing.
float StoredProgress() {
  const auto data = Game::DataScript::Instance();
  return data ? data->Minigame9Progress() : 0;
}

void StoreProgress(float progress) {
  if (const auto data = Game::DataScript::Instance()) data->SetMinigame9Progress(progress);
}

void PlayIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Play();
}

void StopIfSet(const Ref<ParticleSystem>& particles) {
  if (particles) particles->Stop();
}

}  // namespace

// The background

void FreeParallax::Layer::Describe(Fields& fields) {
  fields.Optional("speedRatio", speedRatio);
  fields.Optional("width", width);
  fields.Required("pieces", pieces);
}

void FreeParallax::Describe(Fields& fields) {
  fields.Optional("speed", _speed);
  fields.Required("layers", _layers);
}

// A width can be measured only as a gap between two pieces, so a layer with a single piece must
// state its own.
void FreeParallax::Validate() const {
  for (const Layer& layer : _layers) {
    if (layer.pieces.empty()) throw std::runtime_error("a layer needs pieces");
    if (layer.width <= 0 && layer.pieces.size() < 2) throw std::runtime_error("a layer of one piece needs its width");
  }
}

void FreeParallax::Start() {
  // Measured once, from the pieces as laid out: after a wrap their order along the layer no longer holds.
  for (Layer& layer : _layers) {
    if (layer.width > 0) continue;
    std::vector<float> places;
    for (const Ref<Object>& piece : layer.pieces) {
      if (piece) places.push_back(piece->Position().x);
    }
    // The pieces may be listed in any order, so their places are sorted before neighbours are
    // compared. Places 38, 0 and 19 give gaps of 19 and 19, and a width of 19.
    std::ranges::sort(places);
    for (size_t next = 1; next < places.size(); ++next) {
      const float gap = places[next] - places[next - 1];
      // Pieces laid on the same spot give a gap of 0, which is passed over. If no gap is left the
      // width stays 0, and `Wrap` leaves the layer alone.
      if (gap > 0 && (layer.width <= 0 || gap < layer.width)) layer.width = gap;
    }
  }
}

// Moves first and wraps after, so a piece that leaves the view in this frame is put back in the
// same frame. The speed is read anew each time, which lets a tween on `SetSpeed` slow all layers
// together.
void FreeParallax::Update() {
  const float delta = Time::Delta();
  for (Layer& layer : _layers) {
    for (const Ref<Object>& piece : layer.pieces) {
      if (piece) piece->Translate({_speed * layer.speedRatio * delta, 0});
    }
    Wrap(layer, layer.width);
  }
}

// Shifts a piece by the whole length of the layer once its far edge is out of view. With three
// pieces of width 10 at -14, -4 and 6 and a view from -8 to 8, the first has its right edge at -9
// and goes to 16, just after the piece at 6. Both directions are handled, so the background may
// scroll either way. The pieces together have to cover more than the view, or gaps show.
void FreeParallax::Wrap(Layer& layer, float width) const {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || width <= 0) return;
  const Rect view = camera->View();
  const float span = width * static_cast<float>(layer.pieces.size());
  for (const Ref<Object>& piece : layer.pieces) {
    if (!piece) continue;
    const float x = piece->Position().x;
    if (x + width / 2 < view.min.x) piece->SetX(x + span);
    if (x - width / 2 > view.max.x) piece->SetX(x - span);
  }
}

// The surfer

void Scene16Actor::Describe(Fields& fields) {
  fields.Optional("skeleton", m_SkeletonAnimation);
  fields.Optional("animator", animator);
  fields.Optional("trigger", _trigger);
  fields.Action("Jump", this, &Scene16Actor::Jump);
  fields.Action("SplashUp", this, &Scene16Actor::SplashUp);
  fields.Action("JumpEnd", this, &Scene16Actor::JumpEnd);
}

void Scene16Actor::Validate() const {
  // Looks the skeleton up without storing it, as the field may still be unset until `Awake` fills
  // it.
  const Ref<SkeletonAnimation> skeleton = m_SkeletonAnimation ? m_SkeletonAnimation : Get<SkeletonAnimation>();
  if (!skeleton) throw std::runtime_error("the surfer needs a skeleton");
  skeleton->RequireClips(kClips);
  // Each jump clip must carry the landing event, because `OnSkeletonEvent` turns it into the
  // landing that brings the water effects back.
  for (const std::string& jump : kJumps) skeleton->RequireEvents(jump, {kLandingEvent});
}

void Scene16Actor::Awake() {
  if (!m_SkeletonAnimation) m_SkeletonAnimation = Get<SkeletonAnimation>();
  if (!animator) animator = Get<Animator>();
}

void Scene16Actor::OnEnable() {
  m_SkeletonAnimation->OnComplete().Add({this, &Scene16Actor::OnSkeletonComplete});
  m_SkeletonAnimation->OnEvent().Add({this, &Scene16Actor::OnSkeletonEvent});
  if (_trigger) _trigger->OnEnter().Add({this, &Scene16Actor::OnHit});
}

// Mirrors `OnEnable` handler for handler. One left out here would be added a second time when the
// object is enabled again.
void Scene16Actor::OnDisable() {
  m_SkeletonAnimation->OnComplete().Remove({this, &Scene16Actor::OnSkeletonComplete});
  m_SkeletonAnimation->OnEvent().Remove({this, &Scene16Actor::OnSkeletonEvent});
  if (_trigger) _trigger->OnEnter().Remove({this, &Scene16Actor::OnHit});
}

// Reads the state from the current clip's name and not from a flag. A jump therefore lasts until
// `OnSkeletonComplete` sets an idle clip, which is later than the landing event inside the clip.
bool Scene16Actor::IsJumping() const {
  return m_SkeletonAnimation->AnimationName().find(kJumpMark) != std::string::npos;
}

void Scene16Actor::Jump() {
  // A tap during a jump is dropped, not queued, and after a fall no tap counts.
  if (IsJumping() || stopped) return;
  AudioController::PlaySound(fmt::format("jump{}", Random().Range(1, 3)));
  m_SkeletonAnimation->SetAnimation(0, Random().Value() > 0.5f ? "SurfingJump" : "SurfingJump1", false);
}

void Scene16Actor::SplashUp() {
  m_SkeletonAnimation->SetAnimation(0, "SurfingFallUp", false);
  // Queued behind the climbing clip, so the idle loop starts when that one ends.
  m_SkeletonAnimation->AddAnimation(0, "SurfingIdle", true);
}

void Scene16Actor::SetSwimSpeed(float speed) {
  m_SkeletonAnimation->SetTimeScale(m_SkeletonAnimation->TimeScale() < 0.1f ? 0.1f : speed);
}

void Scene16Actor::OnSkeletonComplete(std::string_view clip) {
  // Only jumps are followed by an idle clip here. The fall and the climb queue their own next
  // clip, and setting one for them would cut that off.
  if (std::ranges::find(kJumps, clip) == kJumps.end()) return;
  m_SkeletonAnimation->SetAnimation(0, Random().Value() > 0.5f ? "SurfingIdle" : "SurfingIdle1", true);
}

void Scene16Actor::OnSkeletonEvent(std::string_view name) {
  if (name == kLandingEvent) _onActorLanded.Raise();
}

// Tells obstacles and coins apart by tag. Only the first obstacle counts, so the fall is raised
// once, while coins are still taken afterwards.
void Scene16Actor::OnHit(Collider& other) {
  Object& thing = other.GetObject();
  if (thing.Tag() == "Obstacle" && !stopped) {
    // Set before the event is raised, so listeners already find `IsStopped` true.
    stopped = true;
    m_SkeletonAnimation->SetAnimation(0, "SurfingFall", false);
    m_SkeletonAnimation->AddAnimation(0, "SurfingFallIdle", true);
    Log::Info("dffdf");
    _onActorStopped.Raise();
  } else if (thing.Tag() == "Coin") {
    AudioController::PlaySound("pickupCoin");
    Destroy(Ref<Object>(thing));
  }
}

// Obstacles

void Obstacle::Describe(Fields& fields) { fields.Optional("destroyPointX", destroyPointX); }

void Obstacle::Start() {
  // Found by tag because obstacles are created from templates during the run and have no link to
  // the scene's background.
  if (const Ref<Object> background = Stage::FindWithTag("parallax")) parallax = background->Get<FreeParallax>();
  if (!parallax)
    Log::Warning("{} finds no scrolling background tagged 'parallax', and stays where it is", GetObject().Name());
}

void Obstacle::Update() {
  if (!parallax) return;
  // The absolute value makes obstacles drift left whichever way the background scrolls. At a
  // background speed of -5 they move 5 / 2.5 = 2 units a second, and they slow down with it after
  // a fall.
  GetObject().Translate({-std::abs(parallax->Speed()) / kObstacleShare * Time::Delta(), 0});
  if (GetObject().Position().x <= destroyPointX) Destroy(GetObject());
}

// The run

void Scene16minigame9::Describe(Fields& fields) {
  fields.Required("actor", actor);
  fields.Required("parallax", parallax);
  fields.Required("slider", slider);
  fields.Required("levelDuration", levelDuration);
  fields.Required("obstacleSpawnPoint", obstacleSpawnPoint);
  fields.Required("obstacleTemplates", obstacleTemplates);
  fields.Optional("minObstacleSpawnTime", minObstacleSpawnTime);
  fields.Optional("maxObstacleSpawnTime", maxObstacleSpawnTime);
  fields.Optional("coinSpawnPoint", coinSpawnPoint);
  fields.Optional("coinTemplate", coinTemplate);
  fields.Optional("waterParticles1", waterParticles1);
  fields.Optional("waterParticles2", waterParticles2);
  fields.Optional("waterParticles3", waterParticles3);
  fields.Action("GoToMinigame10", this, &Scene16minigame9::GoToMinigame10);
  fields.Action("EndScene", this, &Scene16minigame9::EndScene);
  fields.Action("ResetProgress", this, &Scene16minigame9::ResetProgress);
  fields.Action("SpawnCoin", this, &Scene16minigame9::SpawnCoin);
}

// A duration of 0 would end the slider's routine at once and the slider would never fill. A pause
// of 0 would bring an obstacle in every frame.
void Scene16minigame9::Validate() const {
  if (levelDuration <= 0) throw std::runtime_error("'levelDuration' must be above 0");
  if (minObstacleSpawnTime <= 0 || maxObstacleSpawnTime < minObstacleSpawnTime) {
    throw std::runtime_error("the pause between obstacles needs a range above 0");
  }
  for (const Asset<Template>& kind : obstacleTemplates) {
    // The `Obstacle` component is what moves a spawned object and destroys it past the surfer, as
    // the run keeps no hold on it.
    if (!kind || !kind->Original().Get<Obstacle>())
      throw std::runtime_error("each obstacle template needs an Obstacle");
  }
}

void Scene16minigame9::OnEnable() {
  Gestures::OnTouchStart().Add({this, &Scene16minigame9::OnTouchStart});
  actor->OnActorLanded().Add({this, &Scene16minigame9::StartWaterParticles});
  actor->OnActorStopped().Add({this, &Scene16minigame9::StopMoving});
}

void Scene16minigame9::OnDisable() {
  Gestures::OnTouchStart().Remove({this, &Scene16minigame9::OnTouchStart});
  actor->OnActorLanded().Remove({this, &Scene16minigame9::StartWaterParticles});
  actor->OnActorStopped().Remove({this, &Scene16minigame9::StopMoving});
}

void Scene16minigame9::Start() {
  if (const auto data = Game::DataScript::Instance()) data->ChangeBackgroundMusic();
  AudioController::PlaySound("river", AudioController::FX, kRiverVolume, true);
  AudioController::PlaySound({"||0.5", "mn_vk-79", "||0.2", "mn_vk-80"}, AudioController::VOICE);
  startSliderValue = StoredProgress();
  // The slider must be set before `GetLevelDurationRemain` is called below, since that reads it.
  // With 0.5 stored and a level of 40 seconds, 20 seconds remain, so a resumed run fills the
  // slider at the same pace as a fresh one.
  slider->SetValue(startSliderValue);
  StartRoutine(AnimateSliderOverTime(GetLevelDurationRemain()));
  obstacleSpawnTime = kFirstObstacleSeconds;
}

float Scene16minigame9::GetLevelDurationRemain() const { return levelDuration - slider->Value() * levelDuration; }

// Works out each value from the start value and the time elapsed, so rounding doesn't pile up over
// the frames, and the clamp makes a long last frame end at exactly 1.
Routine Scene16minigame9::AnimateSliderOverTime(float seconds) {
  for (float elapsed = 0; elapsed < seconds && !minigameEnd;) {
    co_await NextFrame();
    // The run may have ended during the wait. Without this second check the slider could still
    // move after `StopMoving` had stored it.
    if (minigameEnd) break;
    elapsed += Time::Delta();
    slider->SetValue(Lerp(startSliderValue, 1.f, std::min(elapsed / seconds, 1.f)));
  }
}

void Scene16minigame9::Update() {
  if (minigameEnd || actor->IsStopped()) return;
  if (obstacleSpawnTime > 0) {
    obstacleSpawnTime -= Time::Delta();
  } else {
    // The pause is drawn anew even when the obstacle is then held back, so the next try comes
    // after a full pause and not in the next frame.
    obstacleSpawnTime = Random().Range(minObstacleSpawnTime, maxObstacleSpawnTime);
    // A toy that could only reach the surfer after the finish would be a fall the child never sees coming.
    if (SecondsToFinish() > SecondsToReachSurfer()) SpawnObstacle();
  }
  if (slider->Value() >= kFinishValue) {
    // Set before the routine starts, so the next `Update` returns early and only one such routine
    // runs.
    minigameEnd = true;
    StartRoutine(EndOnceShown());
  }
}

// Counts to the finish value and not to a full slider: at 0.9 in a level of 40 seconds, 0.08 * 40
// = 3.2 seconds are left.
float Scene16minigame9::SecondsToFinish() const { return (kFinishValue - slider->Value()) * levelDuration; }

// Uses the same speed share as `Obstacle::Update`, and the two must agree. An obstacle 12 units
// away at 2 units a second needs 6 seconds, so with 3.2 left to the finish none is sent. The run's
// own background must also be the one tagged for the obstacles.
float Scene16minigame9::SecondsToReachSurfer() const {
  const float speed = std::abs(parallax->Speed()) / kObstacleShare;
  const float distance = obstacleSpawnPoint->Position().x - actor->GetObject().Position().x;
  return speed > 0 ? distance / speed : 0;  // a still background never brings it
}

Routine Scene16minigame9::EndOnceShown() {
  // A run resumed just short of the end must first have faded in, or the finish would cut its own fade short.
  co_await Until([] { return !QEL::SceneLoaderBase::IsLoadingLevel() && QEL::ServiceFade::Alpha() < kShown; });
  EndScene();
}

void Scene16minigame9::SpawnObstacle() {
  if (obstacleTemplates.empty()) {
    Log::Warning("the run has no obstacle templates, so none comes");
    return;
  }
  Instantiate(Random().Pick(obstacleTemplates), {.position = obstacleSpawnPoint->Position()});
}

// The two water effects stop as the surfer leaves the water, and `StartWaterParticles` plays them
// again at the landing.
void Scene16minigame9::OnTouchStart(const Touch& /*touch*/) {
  actor->Jump();
  StopIfSet(waterParticles1);
  StopIfSet(waterParticles2);
}

void Scene16minigame9::StartWaterParticles() {
  // A landing can still be reported after the run has ended, and it must not start the water
  // again.
  if (minigameEnd) return;
  PlayIfSet(waterParticles1);
  PlayIfSet(waterParticles2);
  AudioController::PlaySound("water_landing");
  PlayIfSet(waterParticles3);
}

// Answers the surfer's fall. Ending the run freezes the slider, so the value stored here is still
// the right one when `GoToMinigame10` stores it again half a second later.
void Scene16minigame9::StopMoving() {
  Log::Info("МОЯ ОСТАНОВОЧКА");
  StopIfSet(waterParticles1);
  StopIfSet(waterParticles2);
  StoreProgress(slider->Value());
  minigameEnd = true;
  // The identifier lets `DeleteTween` stop the slow-down from a button without knowing this
  // object.
  ValueTo(parallax->Speed(), 0, kSlowDownSeconds, {parallax, &FreeParallax::SetSpeed})
      .SetId(kSlowDownTween)
      .SetOwner(this);
  CallAfter(kBeforeTheBreak, {this, &Scene16minigame9::GoToMinigame10});
}

void Scene16minigame9::GoToMinigame10() {
  // Stored before the loading check, so the progress is kept even when another scene is already on
  // its way. It is also needed when this action is called without a fall before it.
  StoreProgress(slider->Value());
  if (QEL::SceneLoaderBase::IsLoadingLevel()) return;  // the child is leaving already
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::SurfingInPoolBreak);
}

// Leaves the stored progress as it is; setting it back to 0 is a separate action, `ResetProgress`.
void Scene16minigame9::EndScene() {
  Log::Info("dfdfdf");
  if (QEL::SceneLoaderBase::IsLoadingLevel()) return;  // the child is leaving already
  QEL::SceneLoader::SwitchToScene(QEL::Scenes::SurfingInPoolFinish);
}

void Scene16minigame9::ResetProgress() { StoreProgress(0); }

void Scene16minigame9::SpawnCoin() {
  if (!coinTemplate || !coinSpawnPoint) {
    Log::Warning("the run has no coin to place");
    return;
  }
  // The offset is a whole number of units, so coins appear at a few fixed heights around the spawn
  // point.
  const Vec2 place = coinSpawnPoint->Position() + Vec2(0, static_cast<float>(Random().Range(-1, 2)));
  Instantiate(coinTemplate, {.position = place});
}

}  // namespace SurfingInPool
