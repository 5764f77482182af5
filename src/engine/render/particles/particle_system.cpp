/*
 * Runs an emitter's clock and keeps its living particles. LateUpdate calls Advance, which ages the
 * particles, removes the dead and lets RunEmitter send out new ones as a stream and in bursts;
 * both end in Add. Begin must set the clock before a round runs. `_awaitsEnd` stays set until the
 * effect has played out, and while it is unset LateUpdate does nothing.
 */
#include "engine/render/particles/particle_system.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/frame_profile.h"

namespace engine {
namespace {

// RunEmitter takes the duration off the clock until less than one round is left, which would never
// end with a duration of zero.
constexpr float kShortestRound = 0.01f;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  _style.Describe(fields);
  Renderer::Describe(fields);
  fields.Optional("space", _space);
  fields.Optional("playOnEnable", _playOnEnable);
  fields.Optional("loop", _loop);
  fields.Optional("prewarm", _prewarm);
  fields.Optional("delay", _delay);
  fields.Optional("duration", _duration);
  fields.Optional("rate", _rate);
  fields.Optional("ratePerUnit", _ratePerUnit);
  fields.Optional("bursts", _bursts);
  fields.Optional("limit", _limit);
  fields.Optional("stopAction", _stopAction);
  fields.Action("Play", this, [](ParticleSystem* system) { system->Play(); });
  fields.Action("Stop", this, [](ParticleSystem* system) { system->Stop(); });
}

// A round runs from 0 up to but not including the duration, so a burst at the duration itself is
// refused. Lifetimes must be above zero because the style divides by them.
void ParticleSystem::Validate() const {
  if (_duration < kShortestRound) throw std::invalid_argument("the duration is too short");
  if (_style.lifetime.least <= 0 || _style.lifetime.most <= 0) throw std::invalid_argument("a lifetime is above zero");
  for (const auto& [time, count] : _bursts) {
    if (time < 0 || time >= _duration) throw std::invalid_argument("a burst lies outside the duration");
  }
}

void ParticleSystem::Play(Reach reach) {
  for (const auto& system : Within(reach)) system->Begin();
}

void ParticleSystem::Stop(Reach reach) {
  // `_awaitsEnd` stays as it is, so that LateUpdate goes on ageing the particles and carries out
  // the stop action after the last one.
  for (const auto& system : Within(reach)) system->_emitting = false;
}

void ParticleSystem::Clear(Reach reach) {
  for (const auto& system : Within(reach)) system->_particles.clear();
}

void ParticleSystem::Emit(int count) { EmitBurst(count, 0); }

void ParticleSystem::Simulate(float seconds, Reach reach) {
  for (const auto& system : Within(reach)) system->Advance(seconds);
}

bool ParticleSystem::IsPlaying(Reach reach) const {
  const auto plays = [](const auto& system) { return system->_emitting || !system->_particles.empty(); };
  return plays(this) || std::ranges::any_of(Within(reach), plays);
}

Rect ParticleSystem::Bounds() const {
  Rect bounds = Rect::Around(GetObject().Position(), Vec2(0));
  for (const Particle& particle : _particles) {
    if (particle.picture) bounds = bounds.Joined(PoseOf(particle).Bounds(particle.picture->Bounds()));
  }
  return bounds;
}

void ParticleSystem::Draw(DrawList& list) {
  for (const Particle& particle : _particles) {
    if (particle.picture) list.Sprite(*particle.picture, PoseOf(particle), {_style.ColorOf(particle)});
  }
}

void ParticleSystem::OnEnable() {
  if (_playOnEnable && !_emitting) Begin();
}

void ParticleSystem::LateUpdate() {
  if (!_awaitsEnd) return;
  Advance(Time::Delta());
  // An action on the object also affects the systems below it, so it waits for them; without an
  // action only this system's own end counts.
  if (IsPlaying(_stopAction == StopAction::None ? Reach::Alone : Reach::WithChildren)) return;
  _awaitsEnd = false;
  if (_stopAction == StopAction::Deactivate) GetObject().SetActive(false);
  if (_stopAction == StopAction::Destroy) Destroy(GetObject());
}

void ParticleSystem::OnDisable() {
  _emitting = _awaitsEnd = false;
  _particles.clear();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Within(Reach reach) const {
  if (reach == Reach::Alone) return {const_cast<ParticleSystem*>(this)};
  return GetObject().GetAllInChildren<ParticleSystem>();
}

void ParticleSystem::Begin() {
  if (_emitting && _loop) return;
  _emitting = _awaitsEnd = true;
  _time = -_delay;
  _owed = 0;
  // Forgets the old place, so that a move made between two plays sends out no particles along the
  // way.
  _lastPlace.reset();
  // Running through the delay and one longest lifetime fills the effect as if it had long been
  // going.
  if (_prewarm && _loop) Advance(_delay + std::max(_style.lifetime.least, _style.lifetime.most));
}

void ParticleSystem::Advance(float seconds) {
  if (seconds <= 0) return;
  // Ageing comes before emitting, since new particles already get their age within this step from
  // Add.
  for (Particle& particle : _particles) particle.age += seconds;
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  if (_emitting) RunEmitter(seconds);
}

void ParticleSystem::RunEmitter(float seconds) {
  const Vec2 place = GetObject().Position();
  const Vec2 way = place - _lastPlace.value_or(place);
  _lastPlace = place;

  float from = _time;
  _time += seconds;
  // A step that ends a single round streams only for the part inside it: from 0.9 to 1.2 with a
  // duration of 1, the overrun is 0.2 and the stream lasts 0.1. Time before zero, in the delay, is
  // cut off likewise.
  const float overrun = _loop ? 0 : std::max(0.f, _time - _duration);
  const float streaming = _time - overrun - std::max(from, 0.f);
  if (streaming > 0) EmitStream(streaming, overrun, way);

  // Each pass covers one round, so a long step misses no burst. From 0.9 to 2.1 with a duration of
  // 1, a burst at 0 goes off in the second pass, 1.1 seconds ago, and in the third, 0.1 seconds
  // ago.
  for (;; from = 0, _time -= _duration) {
    for (const auto& [time, count] : _bursts) {
      if (from <= time && time < _time) EmitBurst(count, _time - time);
    }
    if (_time < _duration || !_loop) break;
  }
  _emitting = _time < _duration;
}

void ParticleSystem::EmitStream(float seconds, float secondsAgo, Vec2 way) {
  const float due = std::max(0.f, _rate * seconds + _ratePerUnit * glm::length(way));
  // An infinite amount would turn `_owed` into NaN for good.
  if (!std::isfinite(due)) return;
  const float count = std::floor(_owed + due);
  _owed += due - count;
  // Goes from the oldest to the newest. At 10 a second over 0.25 seconds, with nothing owed, 2.5
  // are due: two are sent, 0.15 and 0.05 seconds old, and 0.5 stays owed. When nothing is due the
  // count is zero, so the division by `due` is not reached.
  for (int later = static_cast<int>(std::min(count, static_cast<float>(_limit))) - 1; later >= 0; --later) {
    const float back = (static_cast<float>(later) + _owed) / due;
    Add(secondsAgo + seconds * back, -way * back);
  }
}

void ParticleSystem::EmitBurst(int count, float secondsAgo) {
  const ProfileSection section("particle burst");
  // Capped before slicing, so that the slices still fill the whole round: four of them take a
  // quarter each.
  const int slices = std::min(count, _limit);
  const auto all = static_cast<float>(slices);
  for (int slice = 0; slice < slices; ++slice) {
    const auto at = static_cast<float>(slice);
    Add(secondsAgo, Vec2(0), {at / all, (at + 1) / all});
  }
}

void ParticleSystem::Add(float age, Vec2 shift, Spread fan) {
  if (ParticleCount() >= _limit) return;
  if (!_random) _random = Random().Fork();
  Particle particle = _style.Make(GetObject().ToWorld(), *_random, fan);
  particle.age = age;
  // Sets the birth place back along the emitter's way. It shows only in world space, as PoseOf
  // takes the object's present pose for local particles.
  particle.frame.origin += shift;
  if (age < particle.lifetime) _particles.push_back(particle);
  // Set even when the particle was too old to keep, so that LateUpdate still comes to the end and
  // its stop action.
  _awaitsEnd = true;
}

Affine ParticleSystem::PoseOf(const Particle& particle) const {
  return _style.PoseOf(particle, _space == ParticleSpace::World ? particle.frame : GetObject().ToWorld());
}

}  // namespace engine
