#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/animation/animator_states.h"
#include "engine/animation/clip_library.h"
#include "engine/animation/object_poser.h"
#include "engine/animation/skeleton_animation.h"

namespace engine {

/// The channels of one object, written without a clip around them.
struct OwnChannels {
  Asset<Clip> clip;
};

template <>
struct Codec<OwnChannels> {
  static void Read(const Data& data, OwnChannels& channels);
};

/// A state machine that plays clips on a skeleton, on its own object and on those below it. Every clip is also a state.
/// Switched off, it holds still; when its object is deactivated, it starts over. Naming a state that it lacks throws.
class Animator final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Enters the state at once, from that fraction of its length. Without one, a loop that is playing already goes on.
  Ref<TrackEntry> Play(std::string_view state, int layer = 0, std::optional<float> from = std::nullopt);
  /// Mixes into the state over so many seconds. One that is playing already goes on.
  void CrossFade(std::string_view state, float seconds, int layer = 0);
  /// The state that it is in or fading into; may be empty.
  const std::string& StateName(int layer = 0);
  bool IsIn(std::string_view state, int layer = 0) { return StateName(layer) == state; }
  /// The seconds of one loop of that state, and how many loops it has played.
  float StateLength(int layer = 0);
  float NormalizedTime(int layer = 0);
  bool HasState(std::string_view state, int layer = 0) const;

  /// Stays set until a transition uses it. One that no transition mentions fades to the state of its name.
  void SetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }
  void SetClock(Clock clock) { _clock = clock; }

  const ClipLibrary& Clips() const;
  bool HasClip(std::string_view clip) const { return Clips().Has(clip); }
  float ClipLength(std::string_view clip) const { return Clips().Get(clip)->Length(); }
  /// Adds an event to a clip, for this animator alone.
  void AddEvent(std::string_view clip, float time, std::string event);
  /// Raised with each event that a clip passes. An event also calls the action of its name, "JumpEnd" or "Say(n-7)",
  /// on each component of this object that declares one.
  Event<std::string_view>& OnEvent() { return _onEvent; }

  // For the `Validate` of a component that names states or parameters.

  void RequireStates(const std::vector<std::string>& states, int layer = 0) const;
  void RequireParameters(const std::vector<std::string>& parameters) const;

  /// For the engine.
  void Advance();

 private:
  static constexpr int kLayerCount = 2;

  void Validate() const override;
  void Awake() override;
  void OnDisable() override;

  Ref<SkeletonAnimation> DrivenSkeleton() const;
  bool Mentions(std::string_view parameter) const;
  AnimatorState StateNamed(std::string_view name, int layer) const;
  Asset<Clip> ClipNamed(std::string_view name) const;
  std::string StartState(int layer) const;
  AnimatorParameters& Parameters();
  void StartOnce();
  Ref<TrackEntry> Enter(std::string_view name, int layer, std::optional<float> fade);
  void TakeTransition(int layer);
  void CallActions(std::string_view event) const;

  ClipFiles _ownClips;
  OwnChannels _loop;
  std::array<AnimatorLayer, kLayerCount> _layers;
  AnimatorParameters _startParameters;
  StartTime _startTime;
  float _speed = 1;
  float _fade = kDefaultMix;
  Clock _clock = Clock::Game;
  Ref<SkeletonAnimation> _skeleton;

  std::shared_ptr<ClipPlayer> _player = std::make_shared<ClipPlayer>();
  std::array<std::string, kLayerCount> _states;
  std::optional<AnimatorParameters> _parameters;
  std::map<std::string, Asset<Clip>, std::less<>> _changedClips;
  ObjectPoser _poser;
  bool _started = false;
  Event<std::string_view> _onEvent;
  mutable Asset<ClipLibrary> _clips;
};

}  // namespace engine
