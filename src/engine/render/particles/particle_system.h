#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/render/particles/particle_style.h"
#include "engine/render/renderer.h"

namespace engine {

/// Whether particles stay where they were born or move with their emitter.
enum class ParticleSpace { World, Local };

/// What happens to an effect's object once all of it has played out.
enum class StopAction { None, Deactivate, Destroy };

/// Whether a call also goes to the particle systems on the active objects below.
enum class Reach { WithChildren, Alone };

/// Sends out many small pictures. An effect of several kinds of particle is a system with others below it.
/// Chance comes from a source of its own, so an effect never changes what the game's rules draw.
class ParticleSystem final : public Renderer {
 public:
  void Describe(Fields& fields) override;

  /// Starts emitting. One that loops and is emitting just goes on; any other starts over and keeps its particles.
  void Play(Reach reach = Reach::WithChildren);
  /// Stops emitting. The particles live on.
  void Stop(Reach reach = Reach::WithChildren);
  /// Removes the particles.
  void Clear(Reach reach = Reach::WithChildren);
  /// Sends out so many particles at once, playing or not.
  void Emit(int count);
  /// Lets so much time pass for it, on top of the game's own.
  void Simulate(float seconds, Reach reach = Reach::WithChildren);

  bool IsEmitting() const { return _emitting; }
  /// Whether it is emitting or has particles left.
  bool IsPlaying(Reach reach = Reach::WithChildren) const;
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  /// Particles a second.
  float Rate() const { return _rate; }
  void SetRate(float rate) { _rate = rate; }
  /// The colour of those that are born from now on.
  void SetStartColor(Color color) { _style.colors = {color}; }
  /// The size of the area in which they are born.
  Vec2 Area() const { return _style.area; }
  void SetArea(Vec2 size) { _style.area = size; }
  /// How long those born from now on live, in seconds.
  void SetLifetime(Spread seconds) { _style.lifetime = seconds; }
  /// The most that may be alive at once.
  void SetLimit(int limit) { _limit = limit; }
  void SetStopAction(StopAction action) { _stopAction = action; }

  Rect Bounds() const override;
  void Draw(DrawList& list) override;

 private:
  void Validate() const override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;

  std::vector<Ref<ParticleSystem>> Within(Reach reach) const;
  void Begin();
  void Advance(float seconds);
  void RunEmitter(float seconds);
  /// Spreads particles evenly over a time that ended `secondsAgo`, and over the way that the emitter came in it.
  void EmitStream(float seconds, float secondsAgo, Vec2 way);
  /// Gives each particle its own slice of the directions, so that even a few make a round burst.
  void EmitBurst(int count, float secondsAgo);
  void Add(float age, Vec2 shift, Spread fan = {0, 1});
  Affine PoseOf(const Particle& particle) const;

  ParticleStyle _style;
  ParticleSpace _space = ParticleSpace::World;
  bool _playOnEnable = true;
  bool _loop = false;
  bool _prewarm = false;
  float _delay = 0;
  float _duration = 1;
  float _rate = 0;
  float _ratePerUnit = 0;
  std::map<float, int> _bursts;
  int _limit = 500;
  StopAction _stopAction = StopAction::None;

  std::optional<RandomSource> _random;
  std::vector<Particle> _particles;
  bool _emitting = false;
  bool _awaitsEnd = false;
  /// Seconds into the present round; negative during the delay.
  float _time = 0;
  /// The part of a particle that the stream has still to send.
  float _owed = 0;
  std::optional<Vec2> _lastPlace;
};

}  // namespace engine
